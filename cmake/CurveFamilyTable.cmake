# The curve families are a readable table in res/, built into the plot code
# as a string. telvan_curve_family_table(<source root> <output .cpp>) writes
# the source that holds it, and reconfigures when the table changes; the
# plug-in and the fuzz builds both use it.
function(telvan_curve_family_table root out)
  set(table ${root}/plot/CurveFamilies.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(READ ${table} TELVAN_FAMILY_TEXT)
  file(CONFIGURE OUTPUT ${out}
    CONTENT "// Generated from plot/CurveFamilies.txt\nconst char* CurveFamilyTableText();\nconst char* CurveFamilyTableText()\n{\n    return R\"telvan(@TELVAN_FAMILY_TEXT@)telvan\";\n}\n"
    @ONLY)
endfunction()
