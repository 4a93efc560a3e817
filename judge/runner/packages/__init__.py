"""Contest packages: `export` writes each problem as a package in both
versions of the format (the programs as single sources, the tests, the
validation data, the statement), `check-package` judges a package from
its files alone."""
