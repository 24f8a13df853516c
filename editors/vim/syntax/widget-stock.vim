" Vim syntax file
" Language:	widget-stock transactions (transaction.txt)
"
" A transaction is a type first on its line, 'R', 'S' or 'P', and its
" numbers. A line that starts with a space ends the transactions; any other
" start of a line is an error.

if exists("b:current_syntax")
  finish
endif

syn match widgetStockNumber "[-+]\=\d\+\%(\.\d*\)\=\%([eE][-+]\=\d\+\)\=" contained
syn match widgetStockType "^[RSP]" nextgroup=widgetStockNumbers
syn match widgetStockNumbers ".*" contained contains=widgetStockNumber
syn match widgetStockEnd "^ .*"
syn match widgetStockError "^[^RSP ].*"

hi def link widgetStockType Statement
hi def link widgetStockNumber Number
hi def link widgetStockEnd Comment
hi def link widgetStockError Error

let b:current_syntax = "widget-stock"
