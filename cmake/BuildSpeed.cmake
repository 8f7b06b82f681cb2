# What keeps a clean build short (docs/performance.md, "Build time"): sources compiled in batches, a faster linker,
# and ccache for rebuilding what did not change. Each can be turned off to compare or to check a source alone.

# Unity build: the sources of a target are compiled in batches of VKM_UNITY_BATCH_SIZE, one compiler run a batch,
# so the project's headers and the code of their inline functions are compiled once a batch instead of once a
# source. The sources of a batch share one translation unit: names in a source's unnamed namespace must not repeat
# another source's of the same target (name them after what their file does). VKM_UNITY_BUILD=OFF compiles every
# source alone; with VKM_PRECOMPILED_HEADERS=OFF too, it shows a source that misses an include.
option(VKM_UNITY_BUILD "Compile the sources of each target in batches" ON)
set(VKM_UNITY_BATCH_SIZE 8 CACHE STRING "Sources compiled together in one batch of the unity build")
if(VKM_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VKM_UNITY_BATCH_SIZE})
endif()

# lld, where the compiler can use it, links in a fraction of the time of the default linker.
option(VKM_LLD "Link with lld where it is installed" ON)
if(VKM_LLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld VKM_HAVE_LLD)
    if(VKM_HAVE_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# ccache, where it is installed, makes rebuilding unchanged sources nearly free. With precompiled headers it
# caches only when told that their macros and time stamps may be left out of its hash.
find_program(VKM_CCACHE ccache)
if(VKM_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${VKM_CCACHE})
endif()
