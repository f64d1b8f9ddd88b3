# Run by CPack on the package's staged files before it packs them: what Debian's policy asks of a
# package and not of `cmake --install`. Manual pages and the changelog are compressed with gzip
# -9n (no name or time stamp, so the package is the same every time it is made), and the
# copyright file and changelog go into the package's documentation folder, lintian's overrides
# (each with its reason) where lintian looks for them.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY ${root}/bin)
  message(FATAL_ERROR "The staged package has no ${root}/bin")
endif()

file(GLOB manual_pages ${root}/${CPACK_QUILLET_MANDIR}/man*/*.[1-9])
set(doc_dir ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc_dir})
file(COPY ${CPACK_QUILLET_DEBIAN_DIR}/copyright ${CPACK_QUILLET_DEBIAN_DIR}/changelog
     DESTINATION ${doc_dir} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RENAME ${doc_dir}/changelog ${doc_dir}/changelog.Debian)
foreach(file IN LISTS manual_pages ITEMS ${doc_dir}/changelog.Debian)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${file}")
  endif()
endforeach()

set(overrides_dir ${root}/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides_dir})
file(COPY_FILE ${CPACK_QUILLET_LINTIAN_OVERRIDES} ${overrides_dir}/${CPACK_PACKAGE_NAME})
file(CHMOD ${overrides_dir}/${CPACK_PACKAGE_NAME} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
     WORLD_READ)
