;; Reads the file "stderr" in compilation-mode, columns counted in characters,
;; and prints each message that Emacs can jump to as FILE:LINE:COLUMN KIND.
(require 'compile)
(setq compilation-error-screen-columns nil)
(with-temp-buffer
  (insert-file-contents "stderr")
  (compilation-mode)
  (font-lock-ensure)
  (goto-char (point-min))
  (while (not (eobp))
    (let ((message (get-text-property (point) 'compilation-message)))
      (when (and message (compilation--message->loc message))
        (let ((loc (compilation--message->loc message)))
          (princ (format "%s:%s:%s %s\n"
                         (caar (compilation--loc->file-struct loc))
                         (compilation--loc->line loc)
                         (compilation--loc->col loc)
                         (aref ["note" "warning" "error"]
                               (compilation--message->type message)))))))
    (forward-line 1)))
