# find_package(Vandrel) gives the library Vandrel::vandrel and the program Vandrel::vandrel-index.
include(CMakeFindDependencyMacro)
# Qt names each optional part of its own that it does not find, which is no concern of a host; it is
# asked again aloud only to say why it cannot be found.
find_package(Qt6 6.4 QUIET COMPONENTS Widgets)
if(NOT Qt6_FOUND)
    find_dependency(Qt6 6.4 COMPONENTS Widgets)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/VandrelTargets.cmake)
