" The transaction file that widget-stock reads. vim's own filetype.vim has
" already called every *.txt file text by the time this runs, so the file
" type is set, not merely offered as setfiletype would.
autocmd BufNewFile,BufRead transaction.txt set filetype=widget-stock
