# The indicator engine (INDIKATOREN_Berechnung): frame, name table and calculations.
set(KV_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EngineMath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IndicatorEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PriceCopy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZeroPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PriceSeries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IndicatorNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IndicatorReach.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NameText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovingAverages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinearRegression.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RangeOscillators.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowMath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Momentum.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovingAverageDifferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Trend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleVolume.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleBalance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdaptiveFilters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FourierTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fourier.cpp)
# No calculation reads errno or floating-point exception flags, so the day loops with
# their square roots, divisions and zero-divisor choices vectorise.
set_source_files_properties(${KV_ENGINE_SOURCES} PROPERTIES COMPILE_OPTIONS "-fno-math-errno;-fno-trapping-math")
list(APPEND KV_INDICATOR_SOURCES ${KV_ENGINE_SOURCES})
