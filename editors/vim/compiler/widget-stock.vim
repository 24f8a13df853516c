" Vim compiler file
" Compiler:	widget-stock, the widget stock transaction reader
"
" :make runs widget-stock on transaction.txt in the current folder, answers
" its final wait for a number, and reads what it reports on standard error:
" each error, warning and note with its type; the excerpt and caret lines
" under them are left out, and a message about the file as a whole is kept
" as text.

if exists("current_compiler")
  finish
endif
let current_compiler = "widget-stock"

if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif

" Standard output, the echo and the lists, goes; standard error stays.
CompilerSet makeprg=(echo\ 0\ \\\|\ widget-stock\ 2>&1\ >/dev/null)
CompilerSet errorformat=%f:%l:%c:\ %trror:\ %m,
      \%f:%l:%c:\ %tarning:\ %m,
      \%f:%l:%c:\ %tote:\ %m,
      \%+Gwidget-stock:\ %m,
      \%-G%.%#
