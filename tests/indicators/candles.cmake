# Tests of the candlestick engine.
list(APPEND KV_INDICATOR_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CandleTestPrices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleFinderCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleGeometryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleBullFindersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleBearFindersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleScanTest.cpp)
