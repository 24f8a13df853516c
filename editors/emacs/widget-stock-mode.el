;;; widget-stock-mode.el --- Major mode for widget-stock transaction files -*- lexical-binding: t -*-

;; Copyright (c) 2026 The widget-stock authors
;; SPDX-License-Identifier: MIT

;;; Commentary:

;; A major mode for transaction.txt, the file that widget-stock reads: the
;; types 'R', 'S' and 'P', the numbers, the line that ends the transactions
;; (it starts with a space) and any other start of a line, each in a face
;; of its own.  M-x compile runs widget-stock in the file's folder with its
;; final number answered; compilation-mode reads the diagnostics as they
;; are, errors, warnings and notes, and jumps to each.  The program counts
;; a column as a screen column, as the GNU standards do (a tab to the next
;; stop of 8, a wide character as two), which is how compilation-mode
;; counts it by default.

;;; Code:

(defvar widget-stock-font-lock-keywords
  '(("^[RSP]" . font-lock-keyword-face)
    ("^ .*" . font-lock-comment-face)
    ("^[^RSP \n].*" . font-lock-warning-face)
    ("[-+]?[0-9]+\\(?:\\.[0-9]*\\)?\\(?:[eE][-+]?[0-9]+\\)?"
     . font-lock-constant-face))
  "What `widget-stock-mode' highlights.")

;;;###autoload
(define-derived-mode widget-stock-mode text-mode "Widget-Stock"
  "Major mode for the transaction file of widget-stock."
  (setq-local font-lock-defaults '(widget-stock-font-lock-keywords t))
  (setq-local compile-command "echo 0 | widget-stock >/dev/null"))

;;;###autoload
(add-to-list 'auto-mode-alist '("/transaction\\.txt\\'" . widget-stock-mode))

(provide 'widget-stock-mode)

;;; widget-stock-mode.el ends here
