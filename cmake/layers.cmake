# The layers, enforced by the compiler. Every include names its file from the top of the tree
# ("runtime/app/app.h", "game/core/kariyer.h"), so a library's include root is a folder of links
# to exactly the source folders it may see: its own and those of the layers below it. A header
# of a layer above is then simply not there, and an upward include fails to compile.
#
#   runtime  <- game  <- scenes  <- shells/cli, shells/desktop  <- shells/web (reuses the
#   desktop's share sheet and letterbox)
#
# Tests, benchmarks and tools stand above every layer and see the whole tree.

# ritmora_layer_view(TARGET FOLDER...): TARGET's public include root holds FOLDER... only.
function(ritmora_layer_view target)
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(folder ${ARGN})
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${view}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()
