# The sample generator's three settings, compiled into the library; nothing reads them at run time.
# The sender of a sample telegram is the station prefix, the station number, "@" and the exercise
# mail domain; its receiver is the exercise-control address, which lies in the same domain. Unless it
# is set explicitly, that address is worked out from the domain at every configure, so it follows a
# change of the domain; an address set explicitly must end in "@" and the domain.
#
# Sets yra_exercise_control_address to the address to compile in.

set(YRA_STATION_PREFIX "YRA" CACHE STRING "Station prefix of the sample sender address")
set(YRA_EXERCISE_MAIL_DOMAIN "korvu-uebung.example" CACHE STRING "Exercise mail domain of the sample addresses")
set(YRA_EXERCISE_CONTROL_ADDRESS "" CACHE STRING
    "Exercise-control address, the receiver of every sample telegram (empty: uebungsleitung@ and the domain)")

if(YRA_EXERCISE_CONTROL_ADDRESS STREQUAL "")
    set(yra_exercise_control_address "uebungsleitung@${YRA_EXERCISE_MAIL_DOMAIN}")
else()
    set(yra_exercise_control_address "${YRA_EXERCISE_CONTROL_ADDRESS}")
    string(FIND "${yra_exercise_control_address}" "@" at)
    if(at GREATER 0)
        math(EXPR after "${at} + 1")
        string(SUBSTRING "${yra_exercise_control_address}" ${after} -1 domain)
    else()
        set(domain "")
    endif()
    if(NOT domain STREQUAL YRA_EXERCISE_MAIL_DOMAIN)
        message(FATAL_ERROR "YRA_EXERCISE_CONTROL_ADDRESS \"${YRA_EXERCISE_CONTROL_ADDRESS}\" does not lie in the "
            "exercise mail domain YRA_EXERCISE_MAIL_DOMAIN \"${YRA_EXERCISE_MAIL_DOMAIN}\": it must be a mailbox "
            "ending in \"@${YRA_EXERCISE_MAIL_DOMAIN}\", or empty to follow the domain.")
    endif()
endif()
