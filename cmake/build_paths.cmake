# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# The programs are installed and packaged: no path of this machine's checkout may end up in them
# (__FILE__, debug information). Sources read as ./..., generated files as build/... from the
# top of the checkout, where a debugger started there finds both. The build folder is mapped
# without a trailing slash, since the debug information names the folder itself (the compile
# folder) as well as files below it, and the build folder need not lie in the checkout; it comes
# last, so that it wins when it does.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=./
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
