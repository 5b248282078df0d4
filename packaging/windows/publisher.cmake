# Who the Windows program comes from, as the exe's version resource and the
# installer both say it: the publisher in Russian, as everything else the
# Windows program shows, and the copyright line of LICENSE, whose holder it
# names (read from there, so that the two never differ).
set(INVOLUTE_WINDOWS_PUBLISHER "Участники проекта «Инволюта»")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE involute_copyright REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT involute_copyright MATCHES "^Copyright \\(c\\) ([0-9]+) (.+)$")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDER\"")
endif()
set(INVOLUTE_COPYRIGHT "© ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
unset(involute_copyright)
