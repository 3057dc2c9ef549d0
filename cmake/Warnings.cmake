# The warnings we keep at zero, given to every target of ours rather than to
# the whole directory tree. Whether they stop the build is the caller's
# choice (CMAKE_COMPILE_WARNING_AS_ERROR), never a user's surprise.

# tarrowby_warn_on_every_target(DIR): every compiled target defined in DIR
# and below it.
function(tarrowby_warn_on_every_target dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE -Wall -Wextra)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    tarrowby_warn_on_every_target(${subdir})
  endforeach()
endfunction()
