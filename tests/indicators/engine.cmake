# Tests of the indicator engine.
list(APPEND KV_INDICATOR_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EngineTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineFrameTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SeriesMemoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IndicatorReachTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovingAveragesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BandsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RangeOscillatorsTest.cpp

  ${CMAKE_CURRENT_LIST_DIR}/IndicatorFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MomentumTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovingAverageDifferencesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrendTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleVolumeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CandleBalanceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdaptiveFiltersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FourierTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EngineSeriesDump.cpp)
