;; Visits transaction.txt with the mode file named by WIDGET_STOCK_MODE
;; loaded, runs its compile command, follows every diagnostic with
;; next-error and prints where each one lands as LINE:COLUMN and the
;; character there, or "end" at the end of a line.
(load (getenv "WIDGET_STOCK_MODE") nil t)
(require 'compile)
(find-file "transaction.txt")
;; Waits until the program has ended and all it wrote has been read.
(let ((process (get-buffer-process (compile compile-command))))
  (while (or (process-live-p process)
             (accept-process-output process 0.1))))
(let ((next-error-highlight nil))
  (condition-case nil
      (while t
        (with-current-buffer (next-error-find-buffer)
          (next-error))
        (princ (format "%d:%d %s\n" (line-number-at-pos)
                       (1+ (- (point) (line-beginning-position)))
                       (if (eolp) "end" (string (following-char))))))
    (user-error nil)))
