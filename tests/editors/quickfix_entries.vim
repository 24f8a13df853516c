" Reads the file 'stderr' into the quickfix list with the widget-stock
" compiler plugin and writes every entry into the file 'entries': one that
" vim can jump to as FILE:LINE:COLUMN TYPE, any other as its text.
compiler widget-stock
cfile stderr
let s:types = {'e': 'error', 'w': 'warning', 'n': 'note'}
call writefile(map(getqflist(), {_, e -> e.valid
      \ ? bufname(e.bufnr) . ':' . e.lnum . ':' . e.col . ' ' . s:types[e.type]
      \ : e.text}), 'entries')
qall!
