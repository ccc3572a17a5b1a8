# Issues copies of the bundled run with one value written in another form than the run's own, or with its sections
# changed so that a title would be lost or merged into another. Each must stop with an error that names the title's
# section, the key and the value (or the line or section at fault), print no typed line and leave no remittance and no
# slips: a bank would register a slip due today, or of R$ 0,00, or one title with another's terms.
# Usage: cmake -DEMITIR=... -DRUN=bradesco.ini -DWORK=dir -P StopsOnABadValue.cmake

file(READ ${RUN} run)

# Issues the run with `good` written as `bad`, and expects the error to match `expected`. Brackets would split a
# list's items, so each case is a call.
function(refuse good bad expected)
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
    file(GLOB left ${out}/*)
    if(status EQUAL 0 OR NOT printed STREQUAL "" OR left)
        message(FATAL_ERROR "${bad}: exit ${status}, printed '${printed}', left '${left}'")
    endif()
    if(NOT error MATCHES "${expected}")
        message(FATAL_ERROR "${bad}: the error does not say where: ${error}")
    endif()
endfunction()

# A value of another form names the section, the key and the value.
function(refuse_value good bad)
    string(REPLACE "=" ";" parts "${bad}")
    list(GET parts 0 key)
    list(GET parts 1 value)
    refuse("${good}" "${bad}" "^Seção \\[Titulo1\\], chave ${key}, valor \"${value}\": ")
endfunction()

refuse_value("Vencimento=10/02/2027" "Vencimento=2027-02-10")
refuse_value("DataDocumento=04/01/2027" "DataDocumento=31/02/2027")
refuse_value("ValorDocumento=1234,56" "ValorDocumento=1234.56")

refuse("[Titulo2]" "[Titulo2" "^Linha 56: \"\\[Titulo2\" não é o título de uma seção")
refuse("[Titulo3]" "[Titulo2]" "^Linha 78: a seção \\[Titulo2\\] aparece mais de uma vez")
refuse("[Titulo3]" "[Titulo4]" "^Seção \\[Titulo4\\]: não é um título da lista")
refuse("NumeroDocumento=1002" "NumeroDocumento=" "^Seção \\[Titulo2\\]: um título precisa de NumeroDocumento")
