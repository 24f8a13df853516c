;; Visits transaction.txt with the mode file named by WIDGET_STOCK_MODE
;; loaded, and prints the major mode, its compile command and the face of
;; the first character of each line.
(load (getenv "WIDGET_STOCK_MODE") nil t)
(find-file "transaction.txt")
(font-lock-ensure)
(princ (format "%s\n%s\n" major-mode compile-command))
(while (not (eobp))
  (princ (format "%s\n" (get-text-property (point) 'face)))
  (forward-line 1))
