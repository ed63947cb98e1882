# find_package(Vandrel) gives the library Vandrel::vandrel and the program Vandrel::vandrel-index.
include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets)
include(${CMAKE_CURRENT_LIST_DIR}/VandrelTargets.cmake)
