# Precompiled headers: Qt, the standard library and GoogleTest are parsed once per kind of target instead of
# once per source file. Targets of one kind compile with the same flags, so the first of a kind builds the
# header and the others reuse it (REUSE_FROM). VKM_PRECOMPILED_HEADERS=OFF compiles every source on its own,
# which shows a source that misses an include.
option(VKM_PRECOMPILED_HEADERS "Precompile the Qt, standard library and GoogleTest headers" ON)

set(VKM_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/precompiled)

# vkm_precompile(TARGET KIND HEADERS...): TARGET uses the precompiled HEADERS of KIND, built by the first
# target of that kind.
function(vkm_precompile target kind)
    if(NOT VKM_PRECOMPILED_HEADERS)
        return()
    endif()
    get_property(owner GLOBAL PROPERTY VKM_PCH_OWNER_${kind})
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        list(TRANSFORM ARGN PREPEND ${VKM_PCH_DIR}/)
        target_precompile_headers(${target} PRIVATE ${ARGN})
        set_property(GLOBAL PROPERTY VKM_PCH_OWNER_${kind} ${target})
    endif()
endfunction()
