# The sample generator's three settings, compiled into the library; nothing reads them at run time.
# The sender of a sample telegram is the station prefix, the station number, "@" and the exercise
# mail domain; its receiver is the exercise-control address, which lies in the same domain. Unless it
# is set explicitly, that address is worked out from the domain at every configure, so it follows a
# change of the domain.
#
# The settings are pasted into C string literals of a generated header, and a sample address must
# pass any mail system, so each is checked here and the configure stops on one that is not sound:
# - the station prefix: 1 to 53 of the ASCII characters a mail address's dot-atom is made of
#   (letters, digits and !#$&'*+-/=?^_`{|}~), single dots between them, none at the start (it begins
#   the sender's local part); it may end in a dot, since the station number follows. No "%": the
#   sender is formed through QString::arg, which would substitute a "%" sequence of the prefix too.
#   53, because the station number adds up to 11 characters ("-2147483648") and a local part holds
#   at most 64;
# - the mail domain: labels of 1 to 63 ASCII letters, digits and hyphens, neither first nor last a
#   hyphen, separated by single dots; at most 253 characters in all;
# - an explicit address: a local part of 1 to 64 characters, the same characters as the prefix and
#   "%", single dots between them and none at either end; then "@", then the domain, compared without
#   regard to case.
# Anything else is refused: so nothing beyond ASCII, no blank, DEL or other control character, and
# none of  " \ , ( ) < > [ ] : ;  (nor "@" but the one of the address).
#
# Sets yra_exercise_control_address to the address to compile in, and yra_station_prefix_c and
# yra_exercise_control_address_c to the prefix and the address as they go between the quotes of a C
# literal.

set(YRA_STATION_PREFIX "YRA" CACHE STRING "Station prefix of the sample sender address")
set(YRA_EXERCISE_MAIL_DOMAIN "korvu-uebung.example" CACHE STRING "Exercise mail domain of the sample addresses")
set(YRA_EXERCISE_CONTROL_ADDRESS "" CACHE STRING
    "Exercise-control address, the receiver of every sample telegram (empty: uebungsleitung@ and the domain)")

# A setting's value as a JSON string writes it, for the messages: CMake's layout of a message would
# turn a newline into a paragraph break. A byte beyond ASCII shows as \x and its two hex digits (so
# "\xc4" for the byte 0xC4), which JSON has no form for, so that a value that is not UTF-8 shows too.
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
    foreach(code RANGE 128 255)
        string(ASCII ${code} char)
        string(HEX "${char}" hex)
        string(REPLACE "${char}" "\\x${hex}" value "${value}")
    endforeach()
    set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

function(yra_refuse setting value rule)
    yra_shown(shown "${value}")
    message(FATAL_ERROR "${setting} is refused:\n ${setting} ${shown}\n${rule}" ${ARGN})
endfunction()

# The atoms of a local part: the characters a mail address allows unquoted, all ASCII; the prefix's
# lack "%". Classes of what is allowed, so that every other byte is refused, whatever it is.
set(yra_atom_characters "A-Za-z0-9!#$&'*+/=?^_`{|}~-")
set(yra_prefix_atom "[${yra_atom_characters}]+")
set(yra_local_atom "[%${yra_atom_characters}]+")
set(yra_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")

# Compared with STREQUAL "" and quoted throughout: a sound prefix such as "N", "OFF" or "x-NOTFOUND"
# would read as false, and an unquoted one as the name of a variable.
string(LENGTH "${YRA_STATION_PREFIX}" length)
if("${YRA_STATION_PREFIX}" STREQUAL "" OR length GREATER 53
   OR NOT "${YRA_STATION_PREFIX}" MATCHES "^${yra_prefix_atom}(\\.${yra_prefix_atom})*\\.?$")
    yra_refuse(YRA_STATION_PREFIX "${YRA_STATION_PREFIX}" "It begins the local part of the sample sender's address, "
        "which the station number (up to 11 characters) ends, so it must be 1 to 53 characters (a local part "
        "holds 64): ASCII letters, digits and !#$&'*+-/=?^_`{|}~, single dots between them, none at the start "
        "(one at the end is fine). No \"%\": the sender is formed through QString::arg.")
endif()

set(domain_sound FALSE)
string(LENGTH "${YRA_EXERCISE_MAIL_DOMAIN}" length)
if(length LESS_EQUAL 253 AND "${YRA_EXERCISE_MAIL_DOMAIN}" MATCHES "^${yra_label}(\\.${yra_label})*$")
    set(domain_sound TRUE)
    # The pattern has let through nothing but letters, digits, hyphens and dots, so the dots can
    # become list separators.
    string(REPLACE "." ";" labels "${YRA_EXERCISE_MAIL_DOMAIN}")
    foreach(label IN LISTS labels)
        string(LENGTH "${label}" length)
        if(length GREATER 63)
            set(domain_sound FALSE)
        endif()
    endforeach()
endif()
if(NOT domain_sound)
    yra_refuse(YRA_EXERCISE_MAIL_DOMAIN "${YRA_EXERCISE_MAIL_DOMAIN}"
        "It must be labels of 1 to 63 ASCII letters, digits and hyphens, neither first nor last a hyphen, "
        "separated by single dots, and at most 253 characters in all.")
endif()

if("${YRA_EXERCISE_CONTROL_ADDRESS}" STREQUAL "")
    set(yra_exercise_control_address "uebungsleitung@${YRA_EXERCISE_MAIL_DOMAIN}")
else()
    set(yra_exercise_control_address "${YRA_EXERCISE_CONTROL_ADDRESS}")
    # The domain is compared as a string: in a pattern its dots would stand for any character. Mail
    # domains are not case-sensitive, so neither is the comparison.
    string(FIND "${yra_exercise_control_address}" "@" at)
    set(local_part "")
    set(domain "")
    if(at GREATER 0)
        string(SUBSTRING "${yra_exercise_control_address}" 0 ${at} local_part)
        math(EXPR after "${at} + 1")
        string(SUBSTRING "${yra_exercise_control_address}" ${after} -1 domain)
    endif()
    string(TOLOWER "${domain}" domain)
    string(TOLOWER "${YRA_EXERCISE_MAIL_DOMAIN}" mail_domain)
    string(LENGTH "${local_part}" length)
    yra_shown(shown_domain "${YRA_EXERCISE_MAIL_DOMAIN}")
    if("${local_part}" STREQUAL "" OR length GREATER 64
       OR NOT "${local_part}" MATCHES "^${yra_local_atom}(\\.${yra_local_atom})*$"
       OR NOT "${domain}" STREQUAL "${mail_domain}")
        yra_refuse(YRA_EXERCISE_CONTROL_ADDRESS "${YRA_EXERCISE_CONTROL_ADDRESS}" "It must be empty (to follow the "
            "domain) or a mailbox in the exercise mail domain\n YRA_EXERCISE_MAIL_DOMAIN ${shown_domain}\nwritten as "
            "a local part of 1 to 64 characters (ASCII letters, digits and !#$%&'*+-/=?^_`{|}~, single dots between "
            "them, none at either end), then \"@\" and that domain (in any case).")
    endif()
endif()

# "??" followed by one of =/'()!<>- is a trigraph, which compilers warn of even where they do not
# replace it; "\?" is the same character without that reading. Each "?" is escaped on its own:
# escaping pairs would make "???=" "\?\??=", which still holds "??=". The domain holds no "?".
string(REPLACE "?" "\\?" yra_station_prefix_c "${YRA_STATION_PREFIX}")
string(REPLACE "?" "\\?" yra_exercise_control_address_c "${yra_exercise_control_address}")
