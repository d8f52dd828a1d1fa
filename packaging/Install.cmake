# Where the installed game's files go, and the texts that describe it to the desktop. Each fact
# about the game that more than one of these files shows (the name, the summary, the categories,
# the contact, the version and release date from the project) is set once here or in the project.

set(QUENMOOR_SUMMARY "Run, jump and crouch through three castle levels")
set(QUENMOOR_GENERIC_NAME "Castle platformer")
set(QUENMOOR_SYNOPSIS "castle platformer with diamonds, keys and traps")  # the package's one line
# A few paragraphs, wrapped for the package's description, parted by lines holding one dot.
set(QUENMOOR_DESCRIPTION "Quenmoor is a full-screen 2D platformer in three large castle levels. Run,
jump and crouch past saws, fire, lightning, crushers, deadly ground and
patrolling guards.
.
Each level hides diamonds that decide a rating of one to three stars, and
three keys that open its door. Power-ups give a shield, more speed or higher
jumps, and obelisks keep your place when you fall.
.
Every action has two keys of your choice, and your settings and the stars you
have won are kept between games.")
set(QUENMOOR_CATEGORIES Game ArcadeGame)
set(QUENMOOR_CONTACT_NAME "The Quenmoor developers")
set(QUENMOOR_CONTACT_MAIL "developers@quenmoor.org")
set(QUENMOOR_APPSTREAM_ID org.quenmoor.quenmoor)

# The desktop entry's list ends with a semicolon; AppStream wants one element per category.
list(JOIN QUENMOOR_CATEGORIES ";" QUENMOOR_DESKTOP_CATEGORIES)
string(APPEND QUENMOOR_DESKTOP_CATEGORIES ";")
set(QUENMOOR_APPSTREAM_CATEGORIES "")
foreach(category ${QUENMOOR_CATEGORIES})
  string(APPEND QUENMOOR_APPSTREAM_CATEGORIES "    <category>${category}</category>\n")
endforeach()

# AppStream takes the same paragraphs as <p> elements.
string(REPLACE "\n" "\n      " QUENMOOR_APPSTREAM_DESCRIPTION "${QUENMOOR_DESCRIPTION}")
string(REPLACE "\n      .\n" "\n    </p>\n    <p>\n" QUENMOOR_APPSTREAM_DESCRIPTION "${QUENMOOR_APPSTREAM_DESCRIPTION}")
set(QUENMOOR_APPSTREAM_DESCRIPTION "    <p>\n      ${QUENMOOR_APPSTREAM_DESCRIPTION}\n    </p>")

# The changelog's date in the form Debian changelogs use (the weekday is computed, not written).
execute_process(COMMAND date -u -R -d "${QUENMOOR_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE QUENMOOR_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(tools/launcher/quenmoor.in ${packaging_out}/quenmoor @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(tools/launcher/quenmoor.desktop.in ${packaging_out}/quenmoor.desktop @ONLY)
configure_file(packaging/quenmoor.metainfo.xml.in ${packaging_out}/${QUENMOOR_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(packaging/quenmoor.6.in ${packaging_out}/quenmoor.6 @ONLY)
configure_file(packaging/changelog.in ${packaging_out}/changelog @ONLY)
configure_file(packaging/copyright.in ${packaging_out}/copyright @ONLY)

# Debian wants the manual page and the changelog compressed at the highest level, without a
# time stamp in the header (so the same sources give the same package).
set(compressed_docs "")
foreach(doc quenmoor.6 changelog)
  add_custom_command(
    OUTPUT ${packaging_out}/${doc}.gz
    COMMAND sh -c "gzip -9 -n -c \"$1\" >\"$1.gz\"" gzip ${packaging_out}/${doc}
    DEPENDS ${packaging_out}/${doc}
    COMMENT "Compressing ${doc}"
    VERBATIM)
  list(APPEND compressed_docs ${packaging_out}/${doc}.gz)
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${compressed_docs})

set(QUENMOOR_DATA_DIR share/games/quenmoor)
install(TARGETS quenmoor RUNTIME DESTINATION lib/games/quenmoor)
install(PROGRAMS ${packaging_out}/quenmoor DESTINATION games)
install(DIRECTORY ${CMAKE_BINARY_DIR}/Assets/ DESTINATION ${QUENMOOR_DATA_DIR}/Assets
        PATTERN ".stamp" EXCLUDE PATTERN "CaslonAntique.ttf" EXCLUDE)

# The font belongs to a Debian font package. Installed where that package's file is reachable
# from the same prefix (/usr, as the package installs), the game's font is a relative link to
# it; anywhere else (/usr/local, a test's folder) it is a copy, as in the build tree.
set(font_destination ${QUENMOOR_DATA_DIR}/Assets/Fonts)
cmake_path(IS_PREFIX CMAKE_INSTALL_PREFIX "${FONT_SOURCE}" NORMALIZE font_under_prefix)
if(font_under_prefix)
  file(RELATIVE_PATH font_link ${CMAKE_INSTALL_PREFIX}/${font_destination} ${FONT_SOURCE})
  file(MAKE_DIRECTORY ${packaging_out}/font)
  file(CREATE_LINK ${font_link} ${packaging_out}/font/CaslonAntique.ttf SYMBOLIC)
  install(FILES ${packaging_out}/font/CaslonAntique.ttf DESTINATION ${font_destination})
else()
  install(FILES ${FONT_SOURCE} DESTINATION ${font_destination} RENAME CaslonAntique.ttf)
endif()

install(FILES ${packaging_out}/quenmoor.desktop DESTINATION share/applications)
install(FILES ${packaging_out}/${QUENMOOR_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging_out}/quenmoor.6.gz DESTINATION share/man/man6)
install(FILES ${packaging_out}/changelog.gz ${packaging_out}/copyright DESTINATION share/doc/quenmoor)
foreach(size 32 64 128)
  install(FILES ${CMAKE_BINARY_DIR}/icons/quenmoor-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME quenmoor.png)
endforeach()
