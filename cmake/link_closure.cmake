# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# link_closure(TARGET VAR): sets VAR to every library TARGET links, directly or through the
# libraries it links, as far as CMake knows them (its own targets and imported ones).
function(link_closure TARGET VAR)
  set(seen "")
  set(todo ${TARGET})
  while(todo)
    list(POP_FRONT todo current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND todo ${aliased})
    endif()
    set(links "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(more ${current} ${property})
      if(more)
        list(APPEND links ${more})
      endif()
    endforeach()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:X> and other plain wrappers still name the library they link.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^::@")
        continue() # the marker of a link made from another folder
      endif()
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND todo ${link})
      endif()
    endforeach()
  endwhile()
  set(${VAR} ${seen} PARENT_SCOPE)
endfunction()
