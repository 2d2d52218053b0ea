# tarvelo_rfc2822_date(<YYYY-MM-DD> <variable>)
#
# Sets <variable> to midnight UTC of that day as Debian's changelogs write it,
# e.g. "Tue, 15 Dec 2026 00:00:00 +0000". The weekday comes from the number
# of days since 1970-01-01 (a Thursday), counted in years that begin in March
# so that a leap day ends its year.
function(tarvelo_rfc2822_date iso variable)
    if(NOT iso MATCHES "^([0-9][0-9][0-9][0-9])-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])$")
        message(FATAL_ERROR "tarvelo_rfc2822_date: '${iso}' is not a date YYYY-MM-DD")
    endif()
    set(year_text ${CMAKE_MATCH_1})
    set(day_text ${CMAKE_MATCH_3})
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR year_of_era "${year} % 400")
    math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
    math(EXPR days "(${year} / 400) * 146097 + ${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year} - 719468")
    math(EXPR weekday "(${days} % 7 + 11) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    list(GET weekdays ${weekday} weekday_name)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    set(${variable} "${weekday_name}, ${day_text} ${month_name} ${year_text} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
