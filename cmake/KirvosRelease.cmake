# SPDX-License-Identifier: GPL-3.0-or-later
# The release as the package's changelog (packaging/changelog) states it: its newest entry must carry
# the project's VERSION, so that the package, its changelog, its AppStream release and the programs
# (--version, About, the PDF's creator) never disagree. Sets KIRVOS_RELEASE_VERSION and
# KIRVOS_RELEASE_DATE (YYYY-MM-DD, from the entry's trailer line).

set(changelog ${CMAKE_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines)
set(KIRVOS_RELEASE_VERSION "")
set(KIRVOS_RELEASE_DATE "")
foreach(line IN LISTS changelog_lines)
  if(NOT KIRVOS_RELEASE_VERSION AND line MATCHES "^kirvos \\(([^)]+)\\) ")
    set(KIRVOS_RELEASE_VERSION ${CMAKE_MATCH_1})
  elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(month_name ${CMAKE_MATCH_2})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${month_name} month)
    math(EXPR month "${month} + 1")
    if(month LESS 10)
      set(month 0${month})
    endif()
    string(LENGTH "${day}" day_digits)
    if(day_digits EQUAL 1)
      set(day 0${day})
    endif()
    set(KIRVOS_RELEASE_DATE ${year}-${month}-${day})
    break()
  endif()
endforeach()
if(NOT KIRVOS_RELEASE_VERSION STREQUAL PROJECT_VERSION OR NOT KIRVOS_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog: the newest entry is version '${KIRVOS_RELEASE_VERSION}' "
                      "dated '${KIRVOS_RELEASE_DATE}', but the project's VERSION is ${PROJECT_VERSION}: "
                      "add an entry for ${PROJECT_VERSION} at its top (dch -v ${PROJECT_VERSION})")
endif()
