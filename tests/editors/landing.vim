" Follows every entry but the notes of the quickfix list that :make filled
" (Emacs's next-error skips notes too) with :cc and
" writes, for each, the line and the character where the cursor lands, or
" "end" where the column lies behind the line's last, into the file named
" by $WIDGET_STOCK_LANDING.
let s:landed = []
let s:entries = getqflist()
for s:i in range(1, len(s:entries))
  let s:entry = s:entries[s:i - 1]
  if s:entry.lnum == 0 || s:entry.type ==# 'n'
    continue
  endif
  execute 'silent cc ' . s:i
  if s:entry.col > strdisplaywidth(getline('.'))
    let s:here = 'end'
  else
    let s:here = matchstr(getline('.'), '\%' . col('.') . 'c.')
  endif
  call add(s:landed, line('.') . ' ' . s:here)
endfor
call writefile(s:landed, $WIDGET_STOCK_LANDING)
