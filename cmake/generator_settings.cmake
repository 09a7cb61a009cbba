# The sample generator's three settings, compiled into the library; nothing reads them at run time.
# The sender of a sample telegram is the station prefix, the station number, "@" and the exercise
# mail domain; its receiver is the exercise-control address, which lies in the same domain. Unless it
# is set explicitly, that address is worked out from the domain at every configure, so it follows a
# change of the domain.
#
# The settings are pasted into C string literals of a generated header, so each is checked here and
# the configure stops on one that would not build or would not give a sound address:
# - the station prefix: not empty, no '"', '\', blank, control character or "@" (it begins the
#   sender's local part), and no "%" (the sender is formed through QString::arg, which would
#   substitute a "%" sequence of the prefix too);
# - the mail domain: labels of letters, digits and hyphens, separated by dots;
# - an explicit address: a local part that is not empty and holds no '"', '\', blank, control
#   character or "@", then "@", then exactly the domain.
#
# Sets yra_exercise_control_address to the address to compile in, and yra_station_prefix_c and
# yra_exercise_control_address_c to the prefix and the address as they go between the quotes of a C
# literal.

set(YRA_STATION_PREFIX "YRA" CACHE STRING "Station prefix of the sample sender address")
set(YRA_EXERCISE_MAIL_DOMAIN "korvu-uebung.example" CACHE STRING "Exercise mail domain of the sample addresses")
set(YRA_EXERCISE_CONTROL_ADDRESS "" CACHE STRING
    "Exercise-control address, the receiver of every sample telegram (empty: uebungsleitung@ and the domain)")

# A setting's value as a JSON string writes it, for the messages: CMake's layout of a message would
# turn a newline into a paragraph break.
function(yra_shown out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    string(REPLACE "\r" "\\r" value "${value}")
    string(REPLACE "\t" "\\t" value "${value}")
    foreach(code RANGE 1 31)
        string(ASCII ${code} char)
        string(HEX "${char}" hex)
        string(REPLACE "${char}" "\\u00${hex}" value "${value}")
    endforeach()
    string(ASCII 127 char)
    string(REPLACE "${char}" "\\u007f" value "${value}")
    set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

function(yra_refuse setting value rule)
    yra_shown(shown "${value}")
    message(FATAL_ERROR "${setting} is refused:\n ${setting} ${shown}\n${rule}" ${ARGN})
endfunction()

# Characters that no unquoted local part may hold: '"', '\', the blank, "@" and the control
# characters.
string(ASCII 1 first_control)
string(ASCII 31 last_control)
string(ASCII 127 delete)
set(yra_not_in_local_part "[\" \\\\@${first_control}-${last_control}${delete}]")

if(YRA_STATION_PREFIX STREQUAL "" OR YRA_STATION_PREFIX MATCHES "${yra_not_in_local_part}|%")
    yra_refuse(YRA_STATION_PREFIX "${YRA_STATION_PREFIX}" "It begins the sample sender's address, "
        "so it must not be empty and must hold no double quote, backslash, blank, control character, \"@\" or \"%\".")
endif()

if(NOT YRA_EXERCISE_MAIL_DOMAIN MATCHES "^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*$")
    yra_refuse(YRA_EXERCISE_MAIL_DOMAIN "${YRA_EXERCISE_MAIL_DOMAIN}"
        "It must be labels of letters, digits and hyphens, separated by dots.")
endif()

if(YRA_EXERCISE_CONTROL_ADDRESS STREQUAL "")
    set(yra_exercise_control_address "uebungsleitung@${YRA_EXERCISE_MAIL_DOMAIN}")
else()
    set(yra_exercise_control_address "${YRA_EXERCISE_CONTROL_ADDRESS}")
    # The domain is compared as a string: in a pattern its dots would stand for any character.
    string(FIND "${yra_exercise_control_address}" "@" at)
    set(local_part "")
    set(domain "")
    if(at GREATER 0)
        string(SUBSTRING "${yra_exercise_control_address}" 0 ${at} local_part)
        math(EXPR after "${at} + 1")
        string(SUBSTRING "${yra_exercise_control_address}" ${after} -1 domain)
    endif()
    yra_shown(shown_domain "${YRA_EXERCISE_MAIL_DOMAIN}")
    if("${local_part}" STREQUAL "" OR "${local_part}" MATCHES "${yra_not_in_local_part}"
       OR NOT "${domain}" STREQUAL "${YRA_EXERCISE_MAIL_DOMAIN}")
        yra_refuse(YRA_EXERCISE_CONTROL_ADDRESS "${YRA_EXERCISE_CONTROL_ADDRESS}" "It must be empty (to follow the "
            "domain) or a mailbox in the exercise mail domain\n YRA_EXERCISE_MAIL_DOMAIN ${shown_domain}\nwritten as "
            "a local part without double quote, backslash, blank, control character or \"@\", then \"@\" and exactly "
            "that domain.")
    endif()
endif()

# "??" followed by one of =/'()!<>- is a trigraph, which compilers warn of even where they do not
# replace it; "\?" is the same character without that reading. The domain holds no "?".
string(REPLACE "?" "\\?" yra_station_prefix_c "${YRA_STATION_PREFIX}")
string(REPLACE "?" "\\?" yra_exercise_control_address_c "${yra_exercise_control_address}")
