# add_layer(NAME [EXCLUDE regex]) makes the library qorn_NAME of the sources below the current folder.
#
# A layer exports a folder that holds nothing but a link to itself, instead of all of src/. So "runtime/commands.h" is
# found only by targets that link qorn_runtime, and an include against the direction of the layers does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" EXCLUDE "")
    file(GLOB_RECURSE sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp)
    if(layer_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${layer_EXCLUDE})
    endif()
    add_library(qorn_${name} STATIC ${sources})

    set(exported ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${exported})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${exported}/${name} SYMBOLIC)
    target_include_directories(qorn_${name} PUBLIC ${exported})
endfunction()
