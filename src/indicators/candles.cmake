# The candlestick engine: candle geometry, the pattern finders and the pattern scan.
list(APPEND KV_INDICATOR_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Indikatoren_CDL.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleBullRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleBearRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandlestickBoxes.cpp)
