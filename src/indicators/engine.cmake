# The indicator engine (INDIKATOREN_Berechnung): frame, name table and calculations.
list(APPEND KV_INDICATOR_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EngineMath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IndicatorEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IndicatorNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NameText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovingAverages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinearRegression.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RangeOscillators.cpp)
