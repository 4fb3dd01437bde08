#pragma once
// The 62 candlestick finders with their hit lists, in the order of the candlestick
// window's boxes (the bullish ones, then the bearish ones). Each row names the finder,
// its hit count and its hit dates, so the engine declares all three from one list.
// X(finder, count, dates)
#define KV_CANDLE_FINDERS(X)                                                                              \
    X(Find_CDL_Bull_Abandoned_Baby, CDL_Bull_Abandoned_Baby_Count, CDL_Bull_Abandoned_Baby_Dates)         \
    X(Find_CDL_Bull_Belt_Hold, CDL_Bull_Belt_Hold_Count, CDL_Bull_Belt_Hold_Dates)                        \
    X(Find_CDL_Bull_Breakaway, CDL_Bull_Breakaway_Count, CDL_Bull_Breakaway_Dates)                        \
    X(Find_CDL_Bull_Concealing_Baby_Swallow, CDL_Bull_Concealing_Baby_Swallow_Count,                      \
      CDL_Bull_Concealing_Baby_Swallow_Dates)                                                             \
    X(Find_CDL_Bull_Doji_Star, CDL_Bull_Doji_Star_Count, CDL_Bull_Doji_Star_Dates)                        \
    X(Find_CDL_Bull_Engulfing, CDL_Bull_Engulfing_Count, CDL_Bull_Engulfing_Dates)                        \
    X(Find_CDL_Bull_Doji_Dragonfly, CDL_Bull_Doji_Dragonfly_Count, CDL_Bull_Doji_Dragonfly_Dates)         \
    X(Find_CDL_Bull_Harami, CDL_Bull_Harami_Count, CDL_Bull_Harami_Dates)                                 \
    X(Find_CDL_Bull_Harami_Cross, CDL_Bull_Harami_Cross_Count, CDL_Bull_Harami_Cross_Dates)               \
    X(Find_CDL_Bull_Homing_Pigeon, CDL_Bull_Homing_Pigeon_Count, CDL_Bull_Homing_Pigeon_Dates)            \
    X(Find_CDL_Bull_Inverted_Hammer, CDL_Bull_Inverted_Hammer_Count, CDL_Bull_Inverted_Hammer_Dates)      \
    X(Find_CDL_Bull_Kicking, CDL_Bull_Kicking_Count, CDL_Bull_Kicking_Dates)                              \
    X(Find_CDL_Bull_Ladder_Bottom, CDL_Bull_Ladder_Bottom_Count, CDL_Bull_Ladder_Bottom_Dates)            \
    X(Find_CDL_Bull_Mat_Hold, CDL_Bull_Mat_Hold_Count, CDL_Bull_Mat_Hold_Dates)                           \
    X(Find_CDL_Bull_Matching_Low, CDL_Bull_Matching_Low_Count, CDL_Bull_Matching_Low_Dates)               \
    X(Find_CDL_Bull_Meeting_Lines, CDL_Bull_Meeting_Lines_Count, CDL_Bull_Meeting_Lines_Dates)            \
    X(Find_CDL_Bull_Morning_Doji_Star, CDL_Bull_Morning_Doji_Star_Count, CDL_Bull_Morning_Doji_Star_Dates) \
    X(Find_CDL_Bull_Morning_Star, CDL_Bull_Morning_Star_Count, CDL_Bull_Morning_Star_Dates)               \
    X(Find_CDL_Bull_Piercing_Line, CDL_Bull_Piercing_Line_Count, CDL_Bull_Piercing_Line_Dates)            \
    X(Find_CDL_Bull_Rising_Three_Methods, CDL_Bull_Rising_Three_Methods_Count,                            \
      CDL_Bull_Rising_Three_Methods_Dates)                                                                \
    X(Find_CDL_Bull_Separating_Lines, CDL_Bull_Separating_Lines_Count, CDL_Bull_Separating_Lines_Dates)   \
    X(Find_CDL_Bull_Side_By_Side_White_Lines, CDL_Bull_Side_By_Side_White_Lines_Count,                    \
      CDL_Bull_Side_By_Side_White_Lines_Dates)                                                            \
    X(Find_CDL_Bull_Stick_Sandwich, CDL_Bull_Stick_Sandwich_Count, CDL_Bull_Stick_Sandwich_Dates)         \
    X(Find_CDL_Bull_Three_Inside_Up, CDL_Bull_Three_Inside_Up_Count, CDL_Bull_Three_Inside_Up_Dates)      \
    X(Find_CDL_Bull_Three_Outside_Up, CDL_Bull_Three_Outside_Up_Count, CDL_Bull_Three_Outside_Up_Dates)   \
    X(Find_CDL_Bull_Three_Stars_In_The_South, CDL_Bull_Three_Stars_In_The_South_Count,                    \
      CDL_Bull_Three_Stars_In_The_South_Dates)                                                            \
    X(Find_CDL_Bull_Three_White_Soldiers, CDL_Bull_Three_White_Soldiers_Count,                            \
      CDL_Bull_Three_White_Soldiers_Dates)                                                                \
    X(Find_CDL_Bull_Tri_Star, CDL_Bull_Tri_Star_Count, CDL_Bull_Tri_Star_Dates)                           \
    X(Find_CDL_Bull_Tweezer_Bottom, CDL_Bull_Tweezer_Bottom_Count, CDL_Bull_Tweezer_Bottom_Dates)         \
    X(Find_CDL_Bull_Unique_Three_River_Bottom, CDL_Bull_Unique_Three_River_Bottom_Count,                  \
      CDL_Bull_Unique_Three_River_Bottom_Dates)                                                           \
    X(Find_CDL_Bull_Upside_Gap_Three_Methods, CDL_Bull_Upside_Gap_Three_Methods_Count,                    \
      CDL_Bull_Upside_Gap_Three_Methods_Dates)                                                            \
    X(Find_CDL_Bull_Upside_Tasuki_Gap, CDL_Bull_Upside_Tasuki_Gap_Count, CDL_Bull_Upside_Tasuki_Gap_Dates) \
    X(Find_CDL_Bear_Abandoned_Baby, CDL_Bear_Abandoned_Baby_Count, CDL_Bear_Abandoned_Baby_Dates)         \
    X(Find_CDL_Bear_Advance_Block, CDL_Bear_Advance_Block_Count, CDL_Bear_Advance_Block_Dates)            \
    X(Find_CDL_Bear_Belt_Hold, CDL_Bear_Belt_Hold_Count, CDL_Bear_Belt_Hold_Dates)                        \
    X(Find_CDL_Bear_Breakaway, CDL_Bear_Breakaway_Count, CDL_Bear_Breakaway_Dates)                        \
    X(Find_CDL_Bear_Dark_Cloud, CDL_Bear_Dark_Cloud_Count, CDL_Bear_Dark_Cloud_Dates)                     \
    X(Find_CDL_Bear_Deliberation, CDL_Bear_Deliberation_Count, CDL_Bear_Deliberation_Dates)               \
    X(Find_CDL_Bear_Downside_Gap_Three_Methods, CDL_Bear_Downside_Gap_Three_Methods_Count,                \
      CDL_Bear_Downside_Gap_Three_Methods_Dates)                                                          \
    X(Find_CDL_Bear_Downside_Tasuki_Gap, CDL_Bear_Downside_Tasuki_Gap_Count,                              \
      CDL_Bear_Downside_Tasuki_Gap_Dates)                                                                 \
    X(Find_CDL_Bear_Doji_Star, CDL_Bear_Doji_Star_Count, CDL_Bear_Doji_Star_Dates)                        \
    X(Find_CDL_Bear_Hanging_Man_Dragonfly_Doji, CDL_Bear_Hanging_Man_Dragonfly_Doji_Count,                \
      CDL_Bear_Hanging_Man_Dragonfly_Doji_Dates)                                                          \
    X(Find_CDL_Bear_Engulfing, CDL_Bear_Engulfing_Count, CDL_Bear_Engulfing_Dates)                        \
    X(Find_CDL_Bear_Evening_Doji_Star, CDL_Bear_Evening_Doji_Star_Count, CDL_Bear_Evening_Doji_Star_Dates) \
    X(Find_CDL_Bear_Evening_Star, CDL_Bear_Evening_Star_Count, CDL_Bear_Evening_Star_Dates)               \
    X(Find_CDL_Bear_Falling_Three_Methods, CDL_Bear_Falling_Three_Methods_Count,                          \
      CDL_Bear_Falling_Three_Methods_Dates)                                                               \
    X(Find_CDL_Bear_Harami, CDL_Bear_Harami_Count, CDL_Bear_Harami_Dates)                                 \
    X(Find_CDL_Bear_Harami_Cross, CDL_Bear_Harami_Cross_Count, CDL_Bear_Harami_Cross_Dates)               \
    X(Find_CDL_Bear_Identical_Three_Crows, CDL_Bear_Identical_Three_Crows_Count,                          \
      CDL_Bear_Identical_Three_Crows_Dates)                                                               \
    X(Find_CDL_Bear_In_Neck, CDL_Bear_In_Neck_Count, CDL_Bear_In_Neck_Dates)                              \
    X(Find_CDL_Bear_Kicking, CDL_Bear_Kicking_Count, CDL_Bear_Kicking_Dates)                              \
    X(Find_CDL_Bear_Meeting_Lines, CDL_Bear_Meeting_Lines_Count, CDL_Bear_Meeting_Lines_Dates)            \
    X(Find_CDL_Bear_On_Neck, CDL_Bear_On_Neck_Count, CDL_Bear_On_Neck_Dates)                              \
    X(Find_CDL_Bear_Separating_Lines, CDL_Bear_Separating_Lines_Count, CDL_Bear_Separating_Lines_Dates)   \
    X(Find_CDL_Bear_Side_By_Side_White_Lines, CDL_Bear_Side_By_Side_White_Lines_Count,                    \
      CDL_Bear_Side_By_Side_White_Lines_Dates)                                                            \
    X(Find_CDL_Bear_Three_Black_Crows, CDL_Bear_Three_Black_Crows_Count, CDL_Bear_Three_Black_Crows_Dates) \
    X(Find_CDL_Bear_Three_Inside_Down, CDL_Bear_Three_Inside_Down_Count, CDL_Bear_Three_Inside_Down_Dates) \
    X(Find_CDL_Bear_Three_Line_Strike, CDL_Bear_Three_Line_Strike_Count, CDL_Bear_Three_Line_Strike_Dates) \
    X(Find_CDL_Bear_Three_Outside_Down, CDL_Bear_Three_Outside_Down_Count,                                \
      CDL_Bear_Three_Outside_Down_Dates)                                                                  \
    X(Find_CDL_Bear_Thrusting, CDL_Bear_Thrusting_Count, CDL_Bear_Thrusting_Dates)                        \
    X(Find_CDL_Bear_Two_Crows, CDL_Bear_Two_Crows_Count, CDL_Bear_Two_Crows_Dates)                        \
    X(Find_CDL_Bear_Upside_Gap_Two_Crows, CDL_Bear_Upside_Gap_Two_Crows_Count,                            \
      CDL_Bear_Upside_Gap_Two_Crows_Dates)
