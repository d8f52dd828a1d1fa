# Run by CPack on the staged files, before it packs them: strips the game the way Debian's own
# packaging tools do, dropping the compiler's notes (.comment, .note) as well as the symbols.
file(GLOB_RECURSE staged_games "${CPACK_TEMPORARY_DIRECTORY}/*/lib/games/quenmoor/quenmoor")
if(NOT staged_games)
  message(FATAL_ERROR "no staged game under ${CPACK_TEMPORARY_DIRECTORY} to strip")
endif()
foreach(game ${staged_games})
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded "${game}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
