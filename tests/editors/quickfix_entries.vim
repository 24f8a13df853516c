" Reads the file 'stderr' into the quickfix list with vim's default
" 'errorformat' and writes each entry that vim can jump to, as
" FILE:LINE:COLUMN KIND, into the file 'entries'.
cgetfile stderr
call writefile(map(filter(getqflist(), 'v:val.valid'),
      \ {_, e -> bufname(e.bufnr) . ':' . e.lnum . ':' . e.col . ' '
      \          . matchstr(e.text, '\a\+')}), 'entries')
qall!
