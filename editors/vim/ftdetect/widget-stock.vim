" The transaction file that widget-stock reads.
autocmd BufNewFile,BufRead transaction.txt setfiletype widget-stock
