# The warnings we keep at zero, given to every target of ours rather than to
# the whole directory tree. Whether they stop the build is the caller's
# choice (CMAKE_COMPILE_WARNING_AS_ERROR), never a user's surprise.
add_library(tarrowby_warnings INTERFACE)
target_compile_options(tarrowby_warnings INTERFACE -Wall -Wextra)
