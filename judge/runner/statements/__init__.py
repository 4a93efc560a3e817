"""Statements: a problem's statement typeset as a contest system does it
(a PDF through LuaLaTeX), or as one HTML page, and the `statement`
command that writes them."""
