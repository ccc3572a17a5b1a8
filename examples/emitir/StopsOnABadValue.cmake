# Issues copies of the bundled run with one value written in another form than the run's own. Each must stop with an
# error that names the title's section, the key and the value, print no typed line and leave no remittance and no
# slips: a bank would register a slip due today, or of R$ 0,00.
# Usage: cmake -DEMITIR=... -DRUN=bradesco.ini -DWORK=dir -P StopsOnABadValue.cmake

set(cases
    "Vencimento=10/02/2027|Vencimento=2027-02-10"
    "DataDocumento=04/01/2027|DataDocumento=31/02/2027"
    "ValorDocumento=1234,56|ValorDocumento=1234.56")

file(READ ${RUN} run)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" pair "${case}")
    list(GET pair 0 good)
    list(GET pair 1 bad)
    string(FIND "${run}" "${good}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the bundled run has no ${good}")
    endif()

    set(out ${WORK}/out)
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${out})
    string(REPLACE "${good}" "${bad}" changed "${run}")
    file(WRITE ${WORK}/run.ini "${changed}")
    execute_process(COMMAND ${EMITIR} ${WORK}/run.ini ${out}
                    RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE error)

    string(REPLACE "=" ";" parts "${bad}")
    list(GET parts 0 key)
    list(GET parts 1 value)
    file(GLOB left ${out}/*)
    if(status EQUAL 0 OR NOT printed STREQUAL "" OR left)
        message(FATAL_ERROR "${bad}: exit ${status}, printed '${printed}', left '${left}'")
    endif()
    if(NOT error MATCHES "^Seção \\[Titulo1\\], chave ${key}, valor \"${value}\": ")
        message(FATAL_ERROR "${bad}: the error does not say where: ${error}")
    endif()
endforeach()
