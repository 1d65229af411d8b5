# embed_archive(TARGET NAME FOLDER dir FILES paths... DEPENDS files...) zips the paths, relative to the folder, and
# links the archive into the target between the symbols qorn_NAME_begin and qorn_NAME_end. The assembler takes it in as
# it is, so a changed file compiles nothing.
function(embed_archive target name)
    cmake_parse_arguments(PARSE_ARGV 2 embed "" FOLDER "FILES;DEPENDS")
    set(archive ${CMAKE_CURRENT_BINARY_DIR}/${name}.zip)
    add_custom_command(OUTPUT ${archive}
        COMMAND ${CMAKE_COMMAND} -E chdir ${embed_FOLDER}
            ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip --mtime=2000-01-01 -- ${embed_FILES}
        DEPENDS ${embed_DEPENDS}
        COMMENT "Packing the ${name}"
        VERBATIM)

    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.s)
    file(CONFIGURE OUTPUT ${source} CONTENT [[
    .section .rodata
    .global qorn_@name@_begin, qorn_@name@_end
qorn_@name@_begin:
    .incbin "@archive@"
qorn_@name@_end:
    .section .note.GNU-stack, "", %progbits
]] @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${archive})
    target_sources(${target} PRIVATE ${source})
endfunction()
