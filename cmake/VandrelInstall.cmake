# What `cmake --install` puts under a prefix. Nothing in it names the prefix, so it can be moved.
include(CMakePackageConfigHelpers)

file(RELATIVE_PATH lib_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(lumendex PROPERTIES INSTALL_RPATH $ORIGIN/${lib_from_bin})

install(TARGETS vandrel EXPORT VandrelTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS vandrel-index EXPORT VandrelTargets)
install(TARGETS lumendex)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vandrel TYPE INCLUDE)

foreach(data IN ITEMS vandrel_resources vandrel_books)
    get_target_property(files ${data} VANDREL_FILES)
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_BINARY_DIR})
        install(FILES ${file} DESTINATION ${folder})
    endforeach()
endforeach()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Vandrel)
write_basic_package_version_file(VandrelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT VandrelTargets NAMESPACE Vandrel:: DESTINATION ${package_dir})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/VandrelConfig.cmake
              ${PROJECT_BINARY_DIR}/VandrelConfigVersion.cmake
        DESTINATION ${package_dir})
