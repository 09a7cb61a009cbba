# Checks the dynamic symbol table of the built library against its public headers: every exported
# function, class (virtual table and type information) and enum text map is there, and nothing beyond
# them is: no number helper, no impact-point function, nothing of the reading and writing kits, no
# template instance of std or Qt, and no symbol with binding UNIQUE (nm's "u"), which would keep the
# library loaded for good after dlclose.
#
# cmake -DNM=<nm> -DLIBRARY=<lib> -DHEADERS=<telegrams.h;generatetelegrams.h> -P check_symbols.cmake

execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY}
    OUTPUT_VARIABLE table RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${table}")

set(content "")
foreach(header ${HEADERS})
    file(READ ${header} text)
    string(APPEND content "${text}")
endforeach()

set(expected "")
# Free functions of the codec.
string(REGEX MATCHALL "YRATELEGRAMS_EXPORT [A-Za-z]+ [A-Za-z_]+\\(" found "${content}")
foreach(match ${found})
    string(REGEX REPLACE "YRATELEGRAMS_EXPORT [A-Za-z]+ ([A-Za-z_]+)\\(" "KorvuJson::\\1(" name "${match}")
    list(APPEND expected "${name}")
endforeach()
# The generator's static functions.
string(REGEX MATCHALL "YRATELEGRAMS_EXPORT static void [A-Za-z0-9_]+\\(" found "${content}")
foreach(match ${found})
    string(REGEX REPLACE "YRATELEGRAMS_EXPORT static void ([A-Za-z0-9_]+)\\(" "GenerateTelegrams::\\1(" name "${match}")
    list(REMOVE_ITEM expected "KorvuJson::${CMAKE_MATCH_1}(")
    list(APPEND expected "${name}")
endforeach()
# Classes: virtual table, type information and toJson() of each.
string(REGEX MATCHALL "struct YRATELEGRAMS_EXPORT [A-Za-z]+|KORVUJSON_RECORD_TELEGRAM\\([A-Za-z]+," found "${content}")
set(classes "")
foreach(match ${found})
    string(REGEX REPLACE "(struct YRATELEGRAMS_EXPORT |KORVUJSON_RECORD_TELEGRAM\\(|,)" "" class "${match}")
    if(NOT class STREQUAL "Class")
        list(APPEND classes ${class})
    endif()
endforeach()
list(LENGTH classes class_count)
if(NOT class_count EQUAL 28)
    message(FATAL_ERROR "expected 28 telegram classes in the header, found ${class_count}: ${classes}")
endif()
foreach(class ${classes})
    list(APPEND expected "vtable for KorvuJson::${class}" "typeinfo for KorvuJson::${class}")
    if(NOT class STREQUAL "YRATelegram")
        list(APPEND expected "KorvuJson::${class}::toJson()")
    endif()
endforeach()
# The enum text maps.
string(REGEX MATCHALL "const QMap<[^;>]*>[ \n]*[A-Za-z_0-9]+" found "${content}")
foreach(match ${found})
    string(REGEX REPLACE ".*[> \n]([A-Za-z_0-9]+)$" "KorvuJson::\\1" name "${match}")
    list(APPEND expected "${name}")
endforeach()
list(APPEND expected "ProjectDataManagement::toString(ProjectDataManagement::L46_GpsFrequency)"
                     "ProjectDataManagement::toString(ProjectDataManagement::L48_TrajectoryRocket)")

set(missing "")
foreach(name ${expected})
    set(hit FALSE)
    foreach(line ${lines})
        string(FIND "${line}" " ${name}" pos)
        if(NOT pos EQUAL -1)
            set(hit TRUE)
            break()
        endif()
    endforeach()
    if(NOT hit)
        list(APPEND missing "${name}")
    endif()
endforeach()

# Nothing of the library's own namespaces beyond the list, and none of the internal helpers.
set(forbidden "")
foreach(line ${lines})
    if(line MATCHES "^[0-9a-f]+ u ")
        list(APPEND forbidden "UNIQUE: ${line}")
        continue()
    endif()
    string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" symbol "${line}")
    # A function template's name demangles with its return type first.
    string(REGEX REPLACE "^QJsonObject (KorvuJson::)" "\\1" symbol "${symbol}")
    if(symbol MATCHES "toDouble|toInteger|toTruncated|intOrFail|treffpunktfromJson|treffpunktefromJson|trefferpunktToJson|trefferpunkteToJson|KorvuJson::detail::")
        list(APPEND forbidden "${symbol}")
        continue()
    endif()
    if(NOT symbol MATCHES "^(vtable for |typeinfo for |typeinfo name for )?(KorvuJson|GenerateTelegrams|ProjectDataManagement)::")
        if(NOT symbol STREQUAL "")
            list(APPEND forbidden "${symbol}")
        endif()
        continue()
    endif()
    set(allowed FALSE)
    foreach(name ${expected})
        string(FIND "${symbol}" "${name}" pos)
        if(pos EQUAL 0)
            set(allowed TRUE)
            break()
        endif()
    endforeach()
    # Members of the exported classes: destructors, the toJsonInternal writers, type names.
    if(symbol MATCHES "^typeinfo name for KorvuJson::[A-Za-z]+$"
       OR symbol MATCHES "^KorvuJson::[A-Za-z]+::(~[A-Za-z]+\\(\\)|toJsonInternal<KorvuJson::[A-Za-z]+>\\(\\))$")
        set(allowed TRUE)
    endif()
    if(NOT allowed)
        list(APPEND forbidden "${symbol}")
    endif()
endforeach()

list(LENGTH expected expected_count)
if(missing OR forbidden)
    list(JOIN missing "\n  " missing_text)
    list(JOIN forbidden "\n  " forbidden_text)
    message(FATAL_ERROR "exported symbols of ${LIBRARY} differ from the headers\n"
        "missing:\n  ${missing_text}\nnot to be exported:\n  ${forbidden_text}")
endif()
message(STATUS "all ${expected_count} expected symbols exported, nothing else")
