" Vim compiler file
" Compiler:	widget-stock, the widget stock transaction reader
"
" :make runs widget-stock in the folder of the file being edited, answers
" its final wait for a number, and reads what it reports on standard error:
" each error, warning and note with its type, its column read as a screen
" column (%v: a tab to the next stop of 8, a wide character as two); the
" excerpt, caret and fix-it lines under them are left out, and a message
" about the file as a whole is kept as text. The folder is announced first, so that the file names, which
" the program gives relative to it, lead to the file wherever vim runs.
" Where the program cannot be run, the quickfix list says so.

if exists("current_compiler")
  finish
endif
let current_compiler = "widget-stock"

if exists(":CompilerSet") != 2
  command -nargs=* CompilerSet setlocal <args>
endif

" Standard output, the echo and the lists, goes; standard error stays.
let s:makeprg = 'cd %:p:h:S && if command -v widget-stock >/dev/null;'
      \ . ' then echo widget-stock: entering folder %:p:h:S;'
      \ . ' echo 0 | widget-stock 2>&1 >/dev/null;'
      \ . ' else echo widget-stock: cannot run the program: it is not on the PATH;'
      \ . ' fi'
" A '|' in makeprg is escaped once for :make and once more for :set.
let s:makeprg = substitute(s:makeprg, '|', '\\|', 'g')
execute 'CompilerSet makeprg=' . escape(s:makeprg, ' \|"')
unlet s:makeprg
CompilerSet errorformat=%-Dwidget-stock:\ entering\ folder\ %f,
      \%f:%l:%v:\ %trror:\ %m,
      \%f:%l:%v:\ %tarning:\ %m,
      \%f:%l:%v:\ %tote:\ %m,
      \%+Gwidget-stock:\ %m,
      \%-G%.%#
