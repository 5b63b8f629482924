# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# Finds a header of ROOT/ui that includes itself by a detour (a -> b -> a) and fails naming the
# whole detour; passes, listing how many headers it read, when there is none. It reads only the
# quoted includes of ui headers; system headers and other folders cannot close a detour here.
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source root> -P include_cycles.cmake")
endif()
file(GLOB_RECURSE headers RELATIVE ${ROOT} ${ROOT}/ui/*.h)
if(NOT headers)
  message(FATAL_ERROR "no headers below ${ROOT}/ui")
endif()

foreach(h ${headers})
  file(STRINGS ${ROOT}/${h} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"ui/")
  set(targets)
  foreach(line ${lines})
    string(REGEX REPLACE ".*\"(ui/[^\"]+)\".*" "\\1" target "${line}")
    if(EXISTS ${ROOT}/${target})
      list(APPEND targets ${target})
    endif()
  endforeach()
  string(MAKE_C_IDENTIFIER ${h} id)
  set(includes_${id} ${targets})
endforeach()

# Depth first; PATH is the chain of headers being read, a header met again on it is a detour.
function(visit h path)
  string(MAKE_C_IDENTIFIER ${h} id)
  get_property(done GLOBAL PROPERTY done_${id})
  if(done)
    return()
  endif()
  list(FIND path ${h} at)
  if(NOT at EQUAL -1)
    list(SUBLIST path ${at} -1 loop)
    list(APPEND loop ${h})
    list(JOIN loop " -> " shown)
    message(STATUS "ui headers include themselves: ${shown}")
    message(FATAL_ERROR "an include cycle among the ui headers")
  endif()
  list(APPEND path ${h})
  foreach(next ${includes_${id}})
    visit(${next} "${path}")
  endforeach()
  # Read to the end without a detour: a header is followed once however often it is reached.
  set_property(GLOBAL PROPERTY done_${id} TRUE)
endfunction()

foreach(h ${headers})
  visit(${h} "")
endforeach()
list(LENGTH headers count)
message(STATUS "no include cycle among ${count} ui headers")
