#pragma once
// The wait cursor while a routine of the market data works: shown through the routine's
// view (any view with Set_Wait_Cursor(bool)) for as long as the object lives.
namespace marketdata {

template <class View>
class WaitCursor {
public:
    explicit WaitCursor(View& view) : view_(view) { view_.Set_Wait_Cursor(true); }
    ~WaitCursor() { view_.Set_Wait_Cursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    View& view_;
};

}  // namespace marketdata
