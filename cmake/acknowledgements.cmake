# The about window's acknowledgements: the licence texts of what Kibu ships or links, taken at
# build time from the installed Debian packages' copyright files and the font package's licence
# (embedded by ui_resources.cmake), so they always match what the build used.
set(KIBU_LICENCE_FILES
  "Qt=/usr/share/doc/libqt6core6/copyright"
  "QCoro=/usr/share/doc/libqcoro6core0/copyright"
  "nlohmann-json=/usr/share/doc/nlohmann-json3-dev/copyright"
  "zlib=/usr/share/doc/zlib1g/copyright")
set(licence_files)
foreach(entry IN LISTS KIBU_LICENCE_FILES)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "The licence text ${file} is missing; install the package that holds it.")
  endif()
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${name}.txt")
  list(APPEND licence_files "${file}")
endforeach()
qt_add_resources(kibu_ui kibu_licences PREFIX "/licences" FILES ${licence_files})
