# SPDX-License-Identifier: GPL-3.0-or-later
# The author and addresses live in the game's own product information; the launcher's
# description and the package repeat them as QUADREL_<name>.
file(READ ${PROJECT_SOURCE_DIR}/src/about/ProductInfo.h product_info)
foreach(name HomePageUrl ProductsPageUrl SupportAddress ProductAuthor)
  if(NOT product_info MATCHES "${name}\\(\"([^\"]*)\"\\)")
    message(FATAL_ERROR "ProductInfo.h does not define ${name}")
  endif()
  set(QUADREL_${name} ${CMAKE_MATCH_1})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/about/ProductInfo.h)
