# SPDX-FileCopyrightText: the lesson suite's authors
#
# SPDX-License-Identifier: MIT

# The development kit: the libraries a lesson program links, their public headers, formc and the
# CMake package LessonSuite, installed, and the same package for the build tree
# (build/lib/cmake/LessonSuite), so that a lesson's folder copied out of the tree builds on its own.
include(GNUInstallDirs)
set(LESSONS_KIT_LIBRARIES runtime pictures ui shell login_settings)
set(LESSONS_KIT_LIBDIR ${CMAKE_INSTALL_LIBDIR}/lesson-suite)
set(LESSONS_KIT_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/lesson-suite)
set(LESSONS_KIT_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/LessonSuite)

# The libraries name the top of the source tree as their headers' folder; installed, that is
# include/lesson-suite, where the headers keep their spelling ("ui/core/forms.h").
foreach(library IN LISTS LESSONS_KIT_LIBRARIES)
  get_target_property(folders ${library} INTERFACE_INCLUDE_DIRECTORIES)
  set(mapped)
  foreach(folder IN LISTS folders)
    if(folder STREQUAL PROJECT_SOURCE_DIR)
      list(APPEND mapped "$<BUILD_INTERFACE:${folder}>"
                         "$<INSTALL_INTERFACE:${LESSONS_KIT_INCLUDEDIR}>")
    else()
      list(APPEND mapped "$<BUILD_INTERFACE:${folder}>")
    endif()
  endforeach()
  set_property(TARGET ${library} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${mapped})
endforeach()

install(TARGETS ${LESSONS_KIT_LIBRARIES} formc EXPORT LessonSuiteTargets
        ARCHIVE DESTINATION ${LESSONS_KIT_LIBDIR}
        RUNTIME DESTINATION ${LESSONS_KIT_LIBDIR})
install(EXPORT LessonSuiteTargets NAMESPACE LessonSuite:: DESTINATION ${LESSONS_KIT_CMAKEDIR})
export(EXPORT LessonSuiteTargets NAMESPACE LessonSuite::
       FILE ${CMAKE_BINARY_DIR}/lib/cmake/LessonSuite/LessonSuiteTargets.cmake)

# The public headers; the window library's private ones (ui/private) expose Qt and stay out.
set(header_patterns FILES_MATCHING PATTERN "*.h" PATTERN tests EXCLUDE PATTERN fuzz EXCLUDE
                    PATTERN testing EXCLUDE PATTERN formc EXCLUDE)
install(DIRECTORY runtime pictures shell DESTINATION ${LESSONS_KIT_INCLUDEDIR} ${header_patterns})
install(DIRECTORY ui DESTINATION ${LESSONS_KIT_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h" PATTERN "*.def" PATTERN private EXCLUDE
                       PATTERN tests EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/programs.tsv
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lesson-suite)

# The package's config: installed, it finds the helpers beside itself and the table of programs
# under the same prefix; in the build tree, both in the source tree.
set(kit_cmake_dir ${PROJECT_SOURCE_DIR}/cmake)
set(kit_table ${PROJECT_SOURCE_DIR}/packaging/programs.tsv)
configure_file(${PROJECT_SOURCE_DIR}/cmake/LessonSuiteConfig.cmake.in
               ${CMAKE_BINARY_DIR}/lib/cmake/LessonSuite/LessonSuiteConfig.cmake @ONLY)
file(RELATIVE_PATH up /${LESSONS_KIT_CMAKEDIR} /)
set(kit_cmake_dir "\${CMAKE_CURRENT_LIST_DIR}")
set(kit_table "\${CMAKE_CURRENT_LIST_DIR}/${up}${CMAKE_INSTALL_DATADIR}/lesson-suite/programs.tsv")
configure_file(${PROJECT_SOURCE_DIR}/cmake/LessonSuiteConfig.cmake.in
               ${CMAKE_BINARY_DIR}/kit/LessonSuiteConfig.cmake @ONLY)
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/lib/cmake/LessonSuite/LessonSuiteConfigVersion.cmake
                                 COMPATIBILITY ExactVersion)
install(FILES ${CMAKE_BINARY_DIR}/kit/LessonSuiteConfig.cmake
              ${CMAKE_BINARY_DIR}/lib/cmake/LessonSuite/LessonSuiteConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/lesson_build.cmake
              ${PROJECT_SOURCE_DIR}/cmake/forms.cmake
              ${PROJECT_SOURCE_DIR}/cmake/lesson_sources.cmake
        DESTINATION ${LESSONS_KIT_CMAKEDIR})
