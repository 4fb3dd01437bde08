#pragma once
// What Set_Indicator_Period_Slider needs of the indicator window: its period slider and
// the message for a name it does not know. The indicator window implements it; without a
// window nothing is shown.

class IndicatorPeriodSlider {
public:
    virtual ~IndicatorPeriodSlider() = default;
    // Moves Slider_Indikator_Periode to the value.
    virtual void Set_Slider_Value(int value) { (void)value; }
    // The information box titled Msg_No_Vaild_Indicator_Header with
    // Msg_No_Vaild_Indicator_Text.
    virtual void Show_No_Valid_Indicator_Message() {}
};
