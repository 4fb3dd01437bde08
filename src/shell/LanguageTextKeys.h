#pragma once
// The one list of the language file's message and other texts: each text variable with the
// key that fills it. Everything else (the variables, the loaders, the completeness check of
// the shipped language files) is built from these lists, so a key is written only here.
// Keys are spelled as the language files spell them, misspellings included ("VAILD",
// "DELTETED", "TRESHOLD", "PORFOLIO", NO_STOCK_CHOSEN beside NO_STOCK_CHOOSEN).

// Section "[MESSAGE_BOXES]": titles (HEADER) and text pieces (TEXT, TEXT_01 ...) of the
// message boxes.
#define KV_MESSAGE_TEXTS(X) \
    /* shown in several parts of the program */ \
    X(Msg_YGHD_Not_Installed_Header, "FRM_ID_MSGBOX_YGHD_NOT_INSTALLED_HEADER=") \
    X(Msg_YGHD_Not_Installed_Text_01, "FRM_ID_MSGBOX_YGHD_NOT_INSTALLED_TEXT_01=") \
    X(Msg_YGHD_Not_Installed_Text_02, "FRM_ID_MSGBOX_YGHD_NOT_INSTALLED_TEXT_02=") \
    X(Msg_YGHD_Not_Installed_Text_03, "FRM_ID_MSGBOX_YGHD_NOT_INSTALLED_TEXT_03=") \
    X(Msg_Internet_Not_Available_Header, "FRM_ID_MSGBOX_INTERNET_NOT_AVAILABLE_HEADER=") \
    X(Msg_Internet_Not_Available_Text, "FRM_ID_MSGBOX_INTERNET_NOT_AVAILABLE_TEXT=") \
    X(Msg_Service_No_Answer_Header, "FRM_ID_MSGBOX_SERVICE_NO_ANSWER_HEADER=") \
    X(Msg_Service_No_Answer_Text_01, "FRM_ID_MSGBOX_SERVICE_NO_ANSWER_TEXT_01=") \
    X(Msg_Service_No_Answer_Text_02, "FRM_ID_MSGBOX_SERVICE_NO_ANSWER_TEXT_02=") \
    /* a command's request that the service answered with an error status, took without \
       giving an answer, or answered in a form that could not be read: the service's host \
       between the two texts (the error's status after the second), then what was asked */ \
    X(Msg_Service_Error_Answer_Header, "FRM_ID_MSGBOX_SERVICE_ERROR_ANSWER_HEADER=") \
    X(Msg_Service_Error_Answer_Text_01, "FRM_ID_MSGBOX_SERVICE_ERROR_ANSWER_TEXT_01=") \
    X(Msg_Service_Error_Answer_Text_02, "FRM_ID_MSGBOX_SERVICE_ERROR_ANSWER_TEXT_02=") \
    X(Msg_Service_Gave_Nothing_Header, "FRM_ID_MSGBOX_SERVICE_GAVE_NOTHING_HEADER=") \
    X(Msg_Service_Gave_Nothing_Text_01, "FRM_ID_MSGBOX_SERVICE_GAVE_NOTHING_TEXT_01=") \
    X(Msg_Service_Gave_Nothing_Text_02, "FRM_ID_MSGBOX_SERVICE_GAVE_NOTHING_TEXT_02=") \
    X(Msg_Service_Answer_Unreadable_Header, "FRM_ID_MSGBOX_SERVICE_ANSWER_UNREADABLE_HEADER=") \
    X(Msg_Service_Answer_Unreadable_Text_01, "FRM_ID_MSGBOX_SERVICE_ANSWER_UNREADABLE_TEXT_01=") \
    X(Msg_Service_Answer_Unreadable_Text_02, "FRM_ID_MSGBOX_SERVICE_ANSWER_UNREADABLE_TEXT_02=") \
    X(Msg_Service_Asked_Text, "FRM_ID_MSGBOX_SERVICE_ASKED_TEXT=") \
    X(Msg_No_Vaild_Indicator_Header, "FRM_ID_MSGBOX_NO_VAILD_INDICATOR_HEADER=") \
    X(Msg_No_Vaild_Indicator_Text, "FRM_ID_MSGBOX_NO_VAILD_INDICATOR_TEXT=") \
    X(Msg_No_File_For_Index_Header, "FRM_ID_MSGBOX_NO_FILE_FOR_INDEX_HEADER=") \
    X(Msg_No_File_For_Index_Text_01, "FRM_ID_MSGBOX_NO_FILE_FOR_INDEX_TEXT_01=") \
    X(Msg_No_File_For_Index_Text_02, "FRM_ID_MSGBOX_NO_FILE_FOR_INDEX_TEXT_02=") \
    X(Msg_Update_Was_Successful_Header, "FRM_ID_MSGBOX_UPDATE_WAS_SUCCESSFUL_HEADER=") \
    X(Msg_Update_Was_Successful_Text_01, "FRM_ID_MSGBOX_UPDATE_WAS_SUCCESSFUL_TEXT_01=") \
    X(Msg_Update_Was_Successful_Text_02, "FRM_ID_MSGBOX_UPDATE_WAS_SUCCESSFUL_TEXT_02=") \
    X(Msg_Update_Incomplete_Header, "FRM_ID_MSGBOX_UPDATE_INCOMPLETE_HEADER=") \
    X(Msg_Update_Incomplete_Text_01, "FRM_ID_MSGBOX_UPDATE_INCOMPLETE_TEXT_01=") \
    X(Msg_Update_Incomplete_Text_02, "FRM_ID_MSGBOX_UPDATE_INCOMPLETE_TEXT_02=") \
    X(Msg_Update_Incomplete_Text_03, "FRM_ID_MSGBOX_UPDATE_INCOMPLETE_TEXT_03=") \
    X(Msg_Download_Incomplete_Text_01, "FRM_ID_MSGBOX_DOWNLOAD_INCOMPLETE_TEXT_01=") \
    X(Msg_Download_Incomplete_Text_02, "FRM_ID_MSGBOX_DOWNLOAD_INCOMPLETE_TEXT_02=") \
    X(Msg_Download_Incomplete_Text_03, "FRM_ID_MSGBOX_DOWNLOAD_INCOMPLETE_TEXT_03=") \
    X(Msg_Download_Ended_Header, "FRM_ID_MSGBOX_DOWNLOAD_ENDED_HEADER=") \
    X(Msg_Download_Complete_Text_01, "FRM_ID_MSGBOX_DOWNLOAD_COMPLETE_TEXT_01=") \
    X(Msg_Download_Complete_Text_02, "FRM_ID_MSGBOX_DOWNLOAD_COMPLETE_TEXT_02=") \
    X(Msg_Download_Failed_Shares_Text, "FRM_ID_MSGBOX_DOWNLOAD_FAILED_SHARES_TEXT=") \
    X(Msg_Download_Changed_Days_Text, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_DAYS_TEXT=") \
    X(Msg_Download_Ended_At_Text, "FRM_ID_MSGBOX_DOWNLOAD_ENDED_AT_TEXT=") \
    /* a price download the user cancelled */ \
    X(Msg_Download_Cancelled_Header, "FRM_ID_MSGBOX_DOWNLOAD_CANCELLED_HEADER=") \
    X(Msg_Download_Cancelled_Text_01, "FRM_ID_MSGBOX_DOWNLOAD_CANCELLED_TEXT_01=") \
    X(Msg_Download_Cancelled_Text_02, "FRM_ID_MSGBOX_DOWNLOAD_CANCELLED_TEXT_02=") \
    X(Msg_Download_Cancelled_Text_03, "FRM_ID_MSGBOX_DOWNLOAD_CANCELLED_TEXT_03=") \
    X(Msg_Download_Cancelled_Shares_Text, "FRM_ID_MSGBOX_DOWNLOAD_CANCELLED_SHARES_TEXT=") \
    X(Msg_Prices_Refused_Header, "FRM_ID_MSGBOX_PRICES_REFUSED_HEADER=") \
    X(Msg_Prices_Refused_Text_01, "FRM_ID_MSGBOX_PRICES_REFUSED_TEXT_01=") \
    X(Msg_Prices_Refused_Text_02, "FRM_ID_MSGBOX_PRICES_REFUSED_TEXT_02=") \
    X(Msg_Prices_Refused_Text_03, "FRM_ID_MSGBOX_PRICES_REFUSED_TEXT_03=") \
    X(Msg_Prices_Refused_No_History, "FRM_ID_MSGBOX_PRICES_REFUSED_NO_HISTORY=") \
    X(Msg_Prices_Refused_No_Calendar_Day, "FRM_ID_MSGBOX_PRICES_REFUSED_NO_CALENDAR_DAY=") \
    X(Msg_Prices_Refused_After_Today, "FRM_ID_MSGBOX_PRICES_REFUSED_AFTER_TODAY=") \
    X(Msg_Prices_Refused_Not_A_Price, "FRM_ID_MSGBOX_PRICES_REFUSED_NOT_A_PRICE=") \
    X(Msg_Prices_Refused_Date_Twice, "FRM_ID_MSGBOX_PRICES_REFUSED_DATE_TWICE=") \
    X(Msg_No_Stock_Chosen_Header, "FRM_ID_MSGBOX_NO_STOCK_CHOSEN_HEADER=") \
    X(Msg_No_Stock_Chosen_Text_01, "FRM_ID_MSGBOX_NO_STOCK_CHOSEN_TEXT_01=") \
    X(Msg_Please_Verify_Selection_Text_01, "FRM_ID_MSGBOX_PLEASE_VERIFY_SELECTION_TEXT_01=") \
    X(Msg_More_Info_About_Stock_Header, "FRM_ID_MSGBOX_MORE_INFO_ABOUT_STOCK_HEADER=") \
    X(Msg_Wrong_Entry_Header, "FRM_ID_MSGBOX_WRONG_ENTRY_HEADER=") \
    X(Msg_Wrong_Entry_Text_01, "FRM_ID_MSGBOX_WRONG_ENTRY_TEXT_01=") \
    X(Msg_Wrong_Entry_Text_02, "FRM_ID_MSGBOX_WRONG_ENTRY_TEXT_02=") \
    X(Msg_File_Already_Exist_Header, "FRM_ID_MSGBOX_FILE_ALREADY_EXIST_HEADER=") \
    X(Msg_File_Already_Exist_Text_01, "FRM_ID_MSGBOX_FILE_ALREADY_EXIST_TEXT_01=") \
    X(Msg_File_Already_Exist_Text_02, "FRM_ID_MSGBOX_FILE_ALREADY_EXIST_TEXT_02=") \
    X(Msg_Warning_Data_Will_Be_Deleted_Header, "FRM_ID_MSGBOX_WARNING_DATA_WILL_BE_DELETED_HEADER=") \
    X(Msg_Warning_Data_Will_Be_Deleted_Text_01, "FRM_ID_MSGBOX_WARNING_DATA_WILL_BE_DELETED_TEXT_01=") \
    X(Msg_File_Not_Available_Header, "FRM_ID_MSGBOX_FILE_NOT_AVAILABLE_HEADER=") \
    X(Msg_File_Not_Available_Text_01, "FRM_ID_MSGBOX_FILE_NOT_AVAILABLE_TEXT_01=") \
    X(Msg_File_Not_Written_Header, "FRM_ID_MSGBOX_FILE_NOT_WRITTEN_HEADER=") \
    X(Msg_File_Not_Written_Text_01, "FRM_ID_MSGBOX_FILE_NOT_WRITTEN_TEXT_01=") \
    X(Msg_File_Not_Written_Text_02, "FRM_ID_MSGBOX_FILE_NOT_WRITTEN_TEXT_02=") \
    X(Msg_Characters_Not_Storable_Text_01, "FRM_ID_MSGBOX_CHARACTERS_NOT_STORABLE_TEXT_01=") \
    X(Msg_Characters_Not_Storable_Text_02, "FRM_ID_MSGBOX_CHARACTERS_NOT_STORABLE_TEXT_02=") \
    X(Msg_No_Stock_Choosen_Header, "FRM_ID_MSGBOX_NO_STOCK_CHOOSEN_HEADER=") \
    X(Msg_No_Stock_Choosen_Text_01, "FRM_ID_MSGBOX_NO_STOCK_CHOOSEN_TEXT_01=") \
    /* application shell, settings and services */ \
    X(Msg_Program_End_Header, "FRM_ID_MSGBOX_PROGRAM_END_HEADER=") \
    X(Msg_Program_End_Text, "FRM_ID_MSGBOX_PROGRAM_END_TEXT=") \
    X(Msg_Program_End_Text_01, "FRM_ID_MSGBOX_PROGRAM_END_TEXT_01=") \
    X(Msg_Program_Runs_Already_Header, "FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_HEADER=") \
    X(Msg_Program_Runs_Already_Text_01, "FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_TEXT_01=") \
    X(Msg_Program_Runs_Already_Text_02, "FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_TEXT_02=") \
    X(Msg_Program_Runs_Already_Unreachable_Text, "FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_UNREACHABLE_TEXT=") \
    X(Msg_Program_Runs_Already_Wait_Text, "FRM_ID_MSGBOX_PROGRAM_RUNS_ALREADY_WAIT_TEXT=") \
    X(Msg_Lock_File_Linked_Header, "FRM_ID_MSGBOX_LOCK_FILE_LINKED_HEADER=") \
    X(Msg_Lock_File_Linked_Text_01, "FRM_ID_MSGBOX_LOCK_FILE_LINKED_TEXT_01=") \
    X(Msg_Lock_File_Linked_Text_02, "FRM_ID_MSGBOX_LOCK_FILE_LINKED_TEXT_02=") \
    X(Msg_Update_Sectors_Header, "FRM_ID_MSGBOX_UPDATE_SECTORS_HEADER=") \
    X(Msg_Update_Sectors_Text_01, "FRM_ID_MSGBOX_UPDATE_SECTORS_TEXT_01=") \
    X(Msg_Update_Sectors_Text_02, "FRM_ID_MSGBOX_UPDATE_SECTORS_TEXT_02=") \
    X(Msg_Update_Sectors_Text_03, "FRM_ID_MSGBOX_UPDATE_SECTORS_TEXT_03=") \
    X(Msg_Searchtext_Found_Header, "FRM_ID_MSGBOX_SEARCHTEXT_FOUND_HEADER=") \
    X(Msg_Searchtext_Found_Text_01, "FRM_ID_MSGBOX_SEARCHTEXT_FOUND_TEXT_01=") \
    X(Msg_Searchtext_Found_Text_02, "FRM_ID_MSGBOX_SEARCHTEXT_FOUND_TEXT_02=") \
    X(Msg_Searchtext_Found_Text_03, "FRM_ID_MSGBOX_SEARCHTEXT_FOUND_TEXT_03=") \
    X(Msg_No_Searchtext_Entered_Header, "FRM_ID_MSGBOX_NO_SEARCHTEXT_ENTERED_HEADER=") \
    X(Msg_No_Searchtext_Entered_Text, "FRM_ID_MSGBOX_NO_SEARCHTEXT_ENTERED_TEXT=") \
    X(Msg_Update_All_Stocks_Header, "FRM_ID_MSGBOX_UPDATE_ALL_STOCKS_HEADER=") \
    X(Msg_Update_All_Stocks_Text_01, "FRM_ID_MSGBOX_UPDATE_ALL_STOCKS_TEXT_01=") \
    X(Msg_Update_All_Stocks_Text_02, "FRM_ID_MSGBOX_UPDATE_ALL_STOCKS_TEXT_02=") \
    X(Msg_Update_All_Stocks_Text_03, "FRM_ID_MSGBOX_UPDATE_ALL_STOCKS_TEXT_03=") \
    X(Msg_No_Depot_Available_Header, "FRM_ID_MSGBOX_NO_DEPOT_AVAILABLE_HEADER=") \
    X(Msg_No_Depot_Available_Text, "FRM_ID_MSGBOX_NO_DEPOT_AVAILABLE_TEXT=") \
    X(Msg_Searchtext_Not_Found_Header, "FRM_ID_MSGBOX_SEARCHTEXT_NOT_FOUND_HEADER=") \
    X(Msg_Searchtext_Not_Found_Text_01, "FRM_ID_MSGBOX_SEARCHTEXT_NOT_FOUND_TEXT_01=") \
    X(Msg_Searchtext_Not_Found_Text_02, "FRM_ID_MSGBOX_SEARCHTEXT_NOT_FOUND_TEXT_02=") \
    X(Msg_Background_Picture_Not_Available_Header, "FRM_ID_MSGBOX_BACKGROUND_PICTURE_NOT_AVAILABLE_HEADER=") \
    X(Msg_Background_Picture_Not_Available_Text_01, "FRM_ID_MSGBOX_BACKGROUND_PICTURE_NOT_AVAILABLE_TEXT_01=") \
    X(Msg_Registry_Settings_Changed_Header, "FRM_ID_MSGBOX_REGISTRY_SETTINGS_CHANGED_HEADER=") \
    X(Msg_Registry_Settings_Changed_Text_01, "FRM_ID_MSGBOX_REGISTRY_SETTINGS_CHANGED_TEXT_01=") \
    X(Msg_Registry_Settings_Not_Stored_Text_01, "FRM_ID_MSGBOX_REGISTRY_SETTINGS_NOT_STORED_TEXT_01=") \
    X(Msg_Wrong_Registry_Settings_Header, "FRM_ID_MSGBOX_WRONG_REGISTRY_SETTINGS_HEADER=") \
    X(Msg_Wrong_Registry_Settings_Text_01, "FRM_ID_MSGBOX_WRONG_REGISTRY_SETTINGS_TEXT_01=") \
    X(Msg_Wrong_Registry_Settings_Text_02, "FRM_ID_MSGBOX_WRONG_REGISTRY_SETTINGS_TEXT_02=") \
    X(Msg_Index_Chosen_Instead_Of_Stock_Text_01, "FRM_ID_MSGBOX_INDEX_CHOSEN_INSTEAD_OF_STOCK_TEXT_01=") \
    X(Msg_Wrong_Indikator_Periode_Text_01, "FRM_ID_MSGBOX_WRONG_INDIKATOR_PERIODE_TEXT_01=") \
    /* market data and portfolios */ \
    X(Msg_Index_Is_Current_Header, "FRM_ID_MSGBOX_INDEX_IS_CURRENT_HEADER=") \
    X(Msg_Index_Is_Current_Text_01, "FRM_ID_MSGBOX_INDEX_IS_CURRENT_TEXT_01=") \
    X(Msg_Index_Is_Current_Text_02, "FRM_ID_MSGBOX_INDEX_IS_CURRENT_TEXT_02=") \
    X(Msg_Portfolio_Already_Exists_Header, "FRM_ID_MSGBOX_PORTFOLIO_ALREADY_EXISTS_HEADER=") \
    X(Msg_Portfolio_Already_Exists_Text_01, "FRM_ID_MSGBOX_PORTFOLIO_ALREADY_EXISTS_TEXT_01=") \
    X(Msg_Portfolio_Already_Exists_Text_02, "FRM_ID_MSGBOX_PORTFOLIO_ALREADY_EXISTS_TEXT_02=") \
    X(Msg_Portfolio_Already_Exists_Renamed_Text_02, "FRM_ID_MSGBOX_PORTFOLIO_ALREADY_EXISTS_RENAMED_TEXT_02=") \
    X(Msg_Portfolio_Already_Exists_Text_03, "FRM_ID_MSGBOX_PORTFOLIO_ALREADY_EXISTS_TEXT_03=") \
    X(Msg_Portfolio_Was_Deleted_Header, "FRM_ID_MSGBOX_PORTFOLIO_WAS_DELETED_HEADER=") \
    X(Msg_Portfolio_Was_Deleted_Text_01, "FRM_ID_MSGBOX_PORTFOLIO_WAS_DELETED_TEXT_01=") \
    X(Msg_Portfolio_Was_Deleted_Text_02, "FRM_ID_MSGBOX_PORTFOLIO_WAS_DELETED_TEXT_02=") \
    X(Msg_Portfolio_Was_Created_Header, "FRM_ID_MSGBOX_PORTFOLIO_WAS_CREATED_HEADER=") \
    X(Msg_Portfolio_Was_Created_Text_01, "FRM_ID_MSGBOX_PORTFOLIO_WAS_CREATED_TEXT_01=") \
    X(Msg_Portfolio_Was_Created_Text_02, "FRM_ID_MSGBOX_PORTFOLIO_WAS_CREATED_TEXT_02=") \
    X(Msg_System_File_Not_Available_Header, "FRM_ID_MSGBOX_SYSTEM_FILE_NOT_AVAILABLE_HEADER=") \
    X(Msg_System_File_Not_Available_Text_01, "FRM_ID_MSGBOX_SYSTEM_FILE_NOT_AVAILABLE_TEXT_01=") \
    X(Msg_System_File_Not_Available_Text_02, "FRM_ID_MSGBOX_SYSTEM_FILE_NOT_AVAILABLE_TEXT_02=") \
    X(Msg_System_File_Not_Available_Text_03, "FRM_ID_MSGBOX_SYSTEM_FILE_NOT_AVAILABLE_TEXT_03=") \
    X(Msg_Index_Has_Changed_Header, "FRM_ID_MSGBOX_INDEX_HAS_CHANGED_HEADER=") \
    X(Msg_Index_Has_Changed_Text_01, "FRM_ID_MSGBOX_INDEX_HAS_CHANGED_TEXT_01=") \
    X(Msg_Index_Has_Changed_Text_03, "FRM_ID_MSGBOX_INDEX_HAS_CHANGED_TEXT_03=") \
    X(Msg_No_Stock_Found_Header, "FRM_ID_MSGBOX_NO_STOCK_FOUND_HEADER=") \
    X(Msg_No_Stock_Found_Text_01, "FRM_ID_MSGBOX_NO_STOCK_FOUND_TEXT_01=") \
    X(Msg_No_Update_Possible_Header, "FRM_ID_MSGBOX_NO_UPDATE_POSSIBLE_HEADER=") \
    X(Msg_No_Update_Possible_Text_01, "FRM_ID_MSGBOX_NO_UPDATE_POSSIBLE_TEXT_01=") \
    X(Msg_Initial_Download_Header, "FRM_ID_MSGBOX_INITIAL_DOWNLOAD_HEADER=") \
    X(Msg_Initial_Download_Text_01, "FRM_ID_MSGBOX_INITIAL_DOWNLOAD_TEXT_01=") \
    X(Msg_Initial_Download_Text_02, "FRM_ID_MSGBOX_INITIAL_DOWNLOAD_TEXT_02=") \
    X(Msg_No_Initial_Download_Header, "FRM_ID_MSGBOX_NO_INITIAL_DOWNLOAD_HEADER=") \
    X(Msg_No_Initial_Download_Text_01, "FRM_ID_MSGBOX_NO_INITIAL_DOWNLOAD_TEXT_01=") \
    X(Msg_Portfolio_Was_Updated_Header, "FRM_ID_MSGBOX_PORTFOLIO_WAS_UPDATED_HEADER=") \
    X(Msg_Portfolio_Was_Updated_Text_01, "FRM_ID_MSGBOX_PORTFOLIO_WAS_UPDATED_TEXT_01=") \
    X(Msg_Index_Count_Mismatch_Text_01, "FRM_ID_MSGBOX_INDEX_COUNT_MISMATCH_TEXT_01=") \
    X(Msg_Index_Count_Mismatch_Text_02, "FRM_ID_MSGBOX_INDEX_COUNT_MISMATCH_TEXT_02=") \
    X(Msg_Index_Count_Mismatch_Text_03, "FRM_ID_MSGBOX_INDEX_COUNT_MISMATCH_TEXT_03=") \
    X(Msg_Index_Members_Unreadable_Text_01, "FRM_ID_MSGBOX_INDEX_MEMBERS_UNREADABLE_TEXT_01=") \
    X(Msg_Index_No_Members_Text_01, "FRM_ID_MSGBOX_INDEX_NO_MEMBERS_TEXT_01=") \
    X(Msg_Portfolio_Was_Renamed_Header, "FRM_ID_MSGBOX_PORTFOLIO_WAS_RENAMED_HEADER=") \
    X(Msg_Portfolio_Was_Renamed_Text_01, "FRM_ID_MSGBOX_PORTFOLIO_WAS_RENAMED_TEXT_01=") \
    X(Msg_Stock_Already_In_Portfolio_Header, "FRM_ID_MSGBOX_STOCK_ALREADY_IN_PORTFOLIO_HEADER=") \
    X(Msg_Stock_Already_In_Portfolio_Text_01, "FRM_ID_MSGBOX_STOCK_ALREADY_IN_PORTFOLIO_TEXT_01=") \
    X(Msg_Stock_Already_In_Portfolio_Text_02, "FRM_ID_MSGBOX_STOCK_ALREADY_IN_PORTFOLIO_TEXT_02=") \
    X(Msg_Stock_Found_Header, "FRM_ID_MSGBOX_STOCK_FOUND_HEADER=") \
    X(Msg_Stock_Found_Text_01, "FRM_ID_MSGBOX_STOCK_FOUND_TEXT_01=") \
    X(Msg_Stock_Found_Text_02, "FRM_ID_MSGBOX_STOCK_FOUND_TEXT_02=") \
    X(Msg_Stock_Found_Text_03, "FRM_ID_MSGBOX_STOCK_FOUND_TEXT_03=") \
    X(Msg_Stock_Found_Text_04, "FRM_ID_MSGBOX_STOCK_FOUND_TEXT_04=") \
    X(Msg_Stock_Found_Text_05, "FRM_ID_MSGBOX_STOCK_FOUND_TEXT_05=") \
    X(Msg_Delete_Stock_From_Portfolio_Text_01, "FRM_ID_MSGBOX_DELETE_STOCK_FROM_PORTFOLIO_TEXT_01=") \
    X(Msg_Delete_Stock_Text_01, "FRM_ID_MSGBOX_DELETE_STOCK_TEXT_01=") \
    X(Msg_Delete_Stock_Text_02, "FRM_ID_MSGBOX_DELETE_STOCK_TEXT_02=") \
    X(Msg_Delete_Stock_Text_03, "FRM_ID_MSGBOX_DELETE_STOCK_TEXT_03=") \
    X(Msg_Portfolio_Is_Known_Header, "FRM_ID_MSGBOX_PORTFOLIO_IS_KNOWN_HEADER=") \
    X(Msg_Portfolio_Is_Known_Text_01, "FRM_ID_MSGBOX_PORTFOLIO_IS_KNOWN_TEXT_01=") \
    X(Msg_Portfolio_Is_Known_Text_02, "FRM_ID_MSGBOX_PORTFOLIO_IS_KNOWN_TEXT_02=") \
    X(Msg_Portfolio_Is_Known_Text_03, "FRM_ID_MSGBOX_PORTFOLIO_IS_KNOWN_TEXT_03=") \
    X(Msg_Stock_Was_Deleted_Header, "FRM_ID_MSGBOX_STOCK_WAS_DELETED_HEADER=") \
    X(Msg_Stock_Was_Deleted_Text_01, "FRM_ID_MSGBOX_STOCK_WAS_DELETED_TEXT_01=") \
    X(Msg_Warning_Portfolio_Will_Be_Deleted_Text_01, "FRM_ID_MSGBOX_WARNING_PORTFOLIO_WILL_BE_DELETED_TEXT_01=") \
    /* indicator and pattern engine */ \
    X(Msg_Brs_File_Not_Available_Header, "FRM_ID_MSGBOX_BRS_FILE_NOT_AVAILABLE_HEADER=") \
    X(Msg_Brs_File_Not_Available_Text_01, "FRM_ID_MSGBOX_BRS_FILE_NOT_AVAILABLE_TEXT_01=") \
    /* charts */ \
    X(Msg_No_Data_For_Stock_Available_Header, "FRM_ID_MSGBOX_NO_DATA_FOR_STOCK_AVAILABLE_HEADER=") \
    X(Msg_No_Data_For_Stock_Available_Text_01, "FRM_ID_MSGBOX_NO_DATA_FOR_STOCK_AVAILABLE_TEXT_01=") \
    X(Msg_No_Data_For_Stock_Available_Text_02, "FRM_ID_MSGBOX_NO_DATA_FOR_STOCK_AVAILABLE_TEXT_02=") \
    X(Msg_No_Indicator_Chosen_Header, "FRM_ID_MSGBOX_NO_INDICATOR_CHOSEN_HEADER=") \
    X(Msg_No_Indicator_Chosen_Text, "FRM_ID_MSGBOX_NO_INDICATOR_CHOSEN_TEXT=") \
    X(Msg_Not_Enough_Stockquotes_Header, "FRM_ID_MSGBOX_NOT_ENOUGH_STOCKQUOTES_HEADER=") \
    X(Msg_Not_Enough_Stockquotes_Text_01, "FRM_ID_MSGBOX_NOT_ENOUGH_STOCKQUOTES_TEXT_01=") \
    X(Msg_Not_Enough_Stockquotes_Text_02, "FRM_ID_MSGBOX_NOT_ENOUGH_STOCKQUOTES_TEXT_02=") \
    /* a figure of the analyses that a share is too short for ("N/A"): what the days are too \
       few for; in the correlations the shares (or indicators) and the days compared */ \
    X(Msg_Not_Enough_Stockquotes_Text_03, "FRM_ID_MSGBOX_NOT_ENOUGH_STOCKQUOTES_TEXT_03=") \
    X(Msg_Not_Enough_Stockquotes_Text_04, "FRM_ID_MSGBOX_NOT_ENOUGH_STOCKQUOTES_TEXT_04=") \
    X(Msg_Correlation_Too_Few_Days_Text_01, "FRM_ID_MSGBOX_CORRELATION_TOO_FEW_DAYS_TEXT_01=") \
    X(Msg_Correlation_Too_Few_Days_Text_02, "FRM_ID_MSGBOX_CORRELATION_TOO_FEW_DAYS_TEXT_02=") \
    X(Msg_Correlation_Too_Few_Days_Text_03, "FRM_ID_MSGBOX_CORRELATION_TOO_FEW_DAYS_TEXT_03=") \
    X(Msg_Date_Future_Header, "FRM_ID_MSGBOX_DATE_FUTURE_HEADER=") \
    X(Msg_Date_Future_Text_01, "FRM_ID_MSGBOX_DATE_FUTURE_TEXT_01=") \
    X(Msg_Max_Trendlines_Header, "FRM_ID_MSGBOX_MAX_TRENDLINES_HEADER=") \
    X(Msg_Max_Trendlines_Text_01, "FRM_ID_MSGBOX_MAX_TRENDLINES_TEXT_01=") \
    /* trading systems */ \
    X(Msg_Calctime_Header, "FRM_ID_MSGBOX_CALCTIME_HEADER=") \
    X(Msg_Calctime_Text_01, "FRM_ID_MSGBOX_CALCTIME_TEXT_01=") \
    X(Msg_Calctime_Text_02, "FRM_ID_MSGBOX_CALCTIME_TEXT_02=") \
    X(Msg_Calctime_Text_03, "FRM_ID_MSGBOX_CALCTIME_TEXT_03=") \
    X(Msg_Too_Many_Simulations_Text_01, "FRM_ID_MSGBOX_TOO_MANY_SIMULATIONS_TEXT_01=") \
    X(Msg_Too_Many_Simulations_Text_02, "FRM_ID_MSGBOX_TOO_MANY_SIMULATIONS_TEXT_02=") \
    X(Msg_Portfolio_Does_Not_Exist_Header, "FRM_ID_MSGBOX_PORTFOLIO_DOES_NOT_EXIST_HEADER=") \
    X(Msg_Portfolio_Does_Not_Exist_Text_01, "FRM_ID_MSGBOX_PORTFOLIO_DOES_NOT_EXIST_TEXT_01=") \
    X(Msg_Portfolio_Does_Not_Exist_Text_02, "FRM_ID_MSGBOX_PORTFOLIO_DOES_NOT_EXIST_TEXT_02=") \
    X(Msg_To_Little_Capital_Header, "FRM_ID_MSGBOX_TO_LITTLE_CAPITAL_HEADER=") \
    X(Msg_To_Little_Capital_Text_01, "FRM_ID_MSGBOX_TO_LITTLE_CAPITAL_TEXT_01=") \
    X(Msg_To_Little_Capital_Text_02, "FRM_ID_MSGBOX_TO_LITTLE_CAPITAL_TEXT_02=") \
    X(Msg_Execute_Excel_Header, "FRM_ID_MSGBOX_EXECUTE_EXCEL_HEADER=") \
    X(Msg_Execute_Excel_Text_01, "FRM_ID_MSGBOX_EXECUTE_EXCEL_TEXT_01=") \
    X(Msg_Invalid_Stop_Loss_Header, "FRM_ID_MSGBOX_INVALID_STOP_LOSS_HEADER=") \
    X(Msg_Invalid_Stop_Loss_Text_01, "FRM_ID_MSGBOX_INVALID_STOP_LOSS_TEXT_01=") \
    X(Msg_Invalid_Buy_Periode_Indikator_Text_01, "FRM_ID_MSGBOX_INVALID_BUY_PERIODE_INDIKATOR_TEXT_01=") \
    X(Msg_Invalid_Buy_Periode_Parameter_Text_01, "FRM_ID_MSGBOX_INVALID_BUY_PERIODE_PARAMETER_TEXT_01=") \
    X(Msg_Invalid_Stockdays_Amount_Text_01, "FRM_ID_MSGBOX_INVALID_STOCKDAYS_AMOUNT_TEXT_01=") \
    X(Msg_No_Data_Available_Header, "FRM_ID_MSGBOX_NO_DATA_AVAILABLE_HEADER=") \
    X(Msg_No_Data_Available_Text_01, "FRM_ID_MSGBOX_NO_DATA_AVAILABLE_TEXT_01=") \
    X(Msg_No_Optimisation_Criteria_Chosen_Header, "FRM_ID_MSGBOX_NO_OPTIMISATION_CRITERIA_CHOSEN_HEADER=") \
    X(Msg_No_Optimisation_Criteria_Chosen_Text_01, "FRM_ID_MSGBOX_NO_OPTIMISATION_CRITERIA_CHOSEN_TEXT_01=") \
    X(Msg_Run_Simulation_First_Text_01, "FRM_ID_MSGBOX_RUN_SIMULATION_FIRST_TEXT_01=") \
    /* screener */ \
    X(Msg_Cs_Formation_Already_Chosen_Header, "FRM_ID_MSGBOX_CS_FORMATION_ALREADY_CHOSEN_HEADER=") \
    X(Msg_Cs_Formation_Already_Chosen_Text_01, "FRM_ID_MSGBOX_CS_FORMATION_ALREADY_CHOSEN_TEXT_01=") \
    X(Msg_Cs_Formation_Not_Chosen_Header, "FRM_ID_MSGBOX_CS_FORMATION_NOT_CHOSEN_HEADER=") \
    X(Msg_Cs_Formation_Not_Chosen_Text_01, "FRM_ID_MSGBOX_CS_FORMATION_NOT_CHOSEN_TEXT_01=") \
    X(Msg_No_Cs_Selection_Made_Text_01, "FRM_ID_MSGBOX_NO_CS_SELECTION_MADE_TEXT_01=") \
    X(Msg_No_Cs_Selection_Made_Text_02, "FRM_ID_MSGBOX_NO_CS_SELECTION_MADE_TEXT_02=") \
    X(Msg_No_Selection_Made_Header, "FRM_ID_MSGBOX_NO_SELECTION_MADE_HEADER=") \
    X(Msg_Invalid_Entry_Header, "FRM_ID_MSGBOX_INVALID_ENTRY_HEADER=") \
    X(Msg_Wrong_Date_Format_Header, "FRM_ID_MSGBOX_WRONG_DATE_FORMAT_HEADER=") \
    X(Msg_Wrong_Date_Format_Text_01, "FRM_ID_MSGBOX_WRONG_DATE_FORMAT_TEXT_01=") \
    X(Msg_Wrong_Date_Format_Text_02, "FRM_ID_MSGBOX_WRONG_DATE_FORMAT_TEXT_02=") \
    X(Msg_Wrong_Logical_Selection_Header, "FRM_ID_MSGBOX_WRONG_LOGICAL_SELECTION_HEADER=") \
    X(Msg_Wrong_Logical_Condition_Text_01, "FRM_ID_MSGBOX_WRONG_LOGICAL_CONDITION_TEXT_01=") \
    X(Msg_Wrong_Volatility_Timeframe_Quote_Text_01, "FRM_ID_MSGBOX_WRONG_VOLATILITY_TIMEFRAME_QUOTE_TEXT_01=") \
    X(Msg_Wrong_Volatility_Timeframe_Volume_Text_01, "FRM_ID_MSGBOX_WRONG_VOLATILITY_TIMEFRAME_VOLUME_TEXT_01=") \
    X(Msg_Wrong_Timeframe_Text_01, "FRM_ID_MSGBOX_WRONG_TIMEFRAME_TEXT_01=") \
    X(Msg_Wrong_Bollinger_Condition_Text_01, "FRM_ID_MSGBOX_WRONG_BOLLINGER_CONDITION_TEXT_01=") \
    X(Msg_Wrong_Bollinger_Condition_Text_02, "FRM_ID_MSGBOX_WRONG_BOLLINGER_CONDITION_TEXT_02=") \
    X(Msg_Wrong_Bollinger_Condition_Text_03, "FRM_ID_MSGBOX_WRONG_BOLLINGER_CONDITION_TEXT_03=") \
    X(Msg_Wrong_Bollinger_Condition_Text_04, "FRM_ID_MSGBOX_WRONG_BOLLINGER_CONDITION_TEXT_04=") \
    X(Msg_Wrong_Condition_Text_01, "FRM_ID_MSGBOX_WRONG_CONDITION_TEXT_01=") \
    /* optimiser, analyses and reports */ \
    X(Msg_Report_Template_Not_Available_Header, "FRM_ID_MSGBOX_REPORT_TEMPLATE_NOT_AVAILABLE_HEADER=") \
    X(Msg_Report_Template_Not_Available_Text_01, "FRM_ID_MSGBOX_REPORT_TEMPLATE_NOT_AVAILABLE_TEXT_01=") \
    X(Msg_Report_Template_Not_Available_Text_02, "FRM_ID_MSGBOX_REPORT_TEMPLATE_NOT_AVAILABLE_TEXT_02=") \
    X(Msg_Report_Template_Unusable_Header, "FRM_ID_MSGBOX_REPORT_TEMPLATE_UNUSABLE_HEADER=") \
    X(Msg_Report_Template_Unusable_Text_01, "FRM_ID_MSGBOX_REPORT_TEMPLATE_UNUSABLE_TEXT_01=") \
    X(Msg_No_Stockquotes_Available_Header, "FRM_ID_MSGBOX_NO_STOCKQUOTES_AVAILABLE_HEADER=") \
    X(Msg_No_Stockquotes_Available_Text, "FRM_ID_MSGBOX_NO_STOCKQUOTES_AVAILABLE_TEXT=") \
    X(Msg_Indicator_Not_Available_Header, "FRM_ID_MSGBOX_INDICATOR_NOT_AVAILABLE_HEADER=") \
    X(Msg_Indicator_Not_Available_Text_01, "FRM_ID_MSGBOX_INDICATOR_NOT_AVAILABLE_TEXT_01=") \
    X(Msg_No_Optimisation_Done_Header, "FRM_ID_MSGBOX_NO_OPTIMISATION_DONE_HEADER=") \
    X(Msg_No_Trading_History_Available_Text_01, "FRM_ID_MSGBOX_NO_TRADING_HISTORY_AVAILABLE_TEXT_01=") \
    X(Msg_No_Trading_History_Available_Text_02, "FRM_ID_MSGBOX_NO_TRADING_HISTORY_AVAILABLE_TEXT_02=") \
    X(Msg_Wrong_CORR_Periode_Header, "FRM_ID_MSGBOX_WRONG_CORR_PERIODE_HEADER=") \
    X(Msg_Wrong_CORR_Periode_Text, "FRM_ID_MSGBOX_WRONG_CORR_PERIODE_TEXT=") \
    /* depot, watchlist and position sizing */ \
    X(Msg_Invalid_Buying_Quote_Header, "FRM_ID_MSGBOX_INVALID_BUYING_QUOTE_HEADER=") \
    X(Msg_Invalid_Buying_Quote_Text, "FRM_ID_MSGBOX_INVALID_BUYING_QUOTE_TEXT=") \
    X(Msg_Invalid_Buying_Amount_Header, "FRM_ID_MSGBOX_INVALID_BUYING_AMOUNT_HEADER=") \
    X(Msg_Invalid_Buying_Amount_Text, "FRM_ID_MSGBOX_INVALID_BUYING_AMOUNT_TEXT=") \
    X(Msg_Invalid_Target_Header, "FRM_ID_MSGBOX_INVALID_TARGET_HEADER=") \
    X(Msg_Invalid_Target_Text, "FRM_ID_MSGBOX_INVALID_TARGET_TEXT=") \
    X(Msg_Stock_Added_To_Depot_Header, "FRM_ID_MSGBOX_STOCK_ADDED_TO_DEPOT_HEADER=") \
    X(Msg_Stock_Added_To_Depot_Text_01, "FRM_ID_MSGBOX_STOCK_ADDED_TO_DEPOT_TEXT_01=") \
    X(Msg_Stock_Added_To_Depot_Text_02, "FRM_ID_MSGBOX_STOCK_ADDED_TO_DEPOT_TEXT_02=") \
    X(Msg_Stock_Quote_Not_Found_Header, "FRM_ID_MSGBOX_STOCK_QUOTE_NOT_FOUND_HEADER=") \
    X(Msg_Stock_Quote_Not_Found_Text_01, "FRM_ID_MSGBOX_STOCK_QUOTE_NOT_FOUND_TEXT_01=") \
    X(Msg_Stock_Quote_Not_Found_Text_02, "FRM_ID_MSGBOX_STOCK_QUOTE_NOT_FOUND_TEXT_02=") \
    X(Msg_Stock_Quote_Not_Found_Text_03, "FRM_ID_MSGBOX_STOCK_QUOTE_NOT_FOUND_TEXT_03=") \
    X(Msg_Stock_Quote_Not_Found_Text_04, "FRM_ID_MSGBOX_STOCK_QUOTE_NOT_FOUND_TEXT_04=") \
    X(Msg_Stock_Quote_Not_Found_Text_05, "FRM_ID_MSGBOX_STOCK_QUOTE_NOT_FOUND_TEXT_05=") \
    X(Msg_Watchlist_Will_Be_Deleted_Header, "FRM_ID_MSGBOX_WATCHLIST_WILL_BE_DELETED_HEADER=") \
    X(Msg_Watchlist_Will_Be_Deleted_Text, "FRM_ID_MSGBOX_WATCHLIST_WILL_BE_DELETED_TEXT=") \
    X(Msg_Data_Not_Delteted_Header, "FRM_ID_MSGBOX_DATA_NOT_DELTETED_HEADER=") \
    X(Msg_Data_Not_Delteted_Text_01, "FRM_ID_MSGBOX_DATA_NOT_DELTETED_TEXT_01=") \
    X(Msg_Depot_Stock_Already_Deleted_Header, "FRM_ID_MSGBOX_DEPOT_STOCK_ALREADY_DELETED_HEADER=") \
    X(Msg_Depot_Stock_Already_Deleted_Text_01, "FRM_ID_MSGBOX_DEPOT_STOCK_ALREADY_DELETED_TEXT_01=") \
    X(Msg_Depot_Stock_Already_Deleted_Text_02, "FRM_ID_MSGBOX_DEPOT_STOCK_ALREADY_DELETED_TEXT_02=") \
    X(Msg_Depot_Not_Available_Header, "FRM_ID_MSGBOX_DEPOT_NOT_AVAILABLE_HEADER=") \
    X(Msg_Depot_Not_Available_Text_01, "FRM_ID_MSGBOX_DEPOT_NOT_AVAILABLE_TEXT_01=") \
    X(Msg_Depot_Was_Saved_Header, "FRM_ID_MSGBOX_DEPOT_WAS_SAVED_HEADER=") \
    X(Msg_Depot_Was_Saved_Text_01, "FRM_ID_MSGBOX_DEPOT_WAS_SAVED_TEXT_01=") \
    X(Msg_Depot_Total_Incomplete_Text, "FRM_ID_MSGBOX_DEPOT_TOTAL_INCOMPLETE_TEXT=") \
    X(Msg_Print_Failed_Header, "FRM_ID_MSGBOX_PRINT_FAILED_HEADER=") \
    X(Msg_Print_Failed_Text_01, "FRM_ID_MSGBOX_PRINT_FAILED_TEXT_01=") \
    X(Msg_Delete_Data_Header, "FRM_ID_MSGBOX_DELETE_DATA_HEADER=") \
    X(Msg_Delete_Data_Text_01, "FRM_ID_MSGBOX_DELETE_DATA_TEXT_01=") \
    X(Msg_Delete_No_Data_Header, "FRM_ID_MSGBOX_DELETE_NO_DATA_HEADER=") \
    X(Msg_Delete_No_Data_Text_01, "FRM_ID_MSGBOX_DELETE_NO_DATA_TEXT_01=") \
    X(Msg_Invalid_Filename_Header, "FRM_ID_MSGBOX_INVALID_FILENAME_HEADER=") \
    X(Msg_Invalid_Filename_Text_01, "FRM_ID_MSGBOX_INVALID_FILENAME_TEXT_01=") \
    X(Msg_Invalid_Treshold_Header, "FRM_ID_MSGBOX_INVALID_TRESHOLD_HEADER=") \
    X(Msg_Invalid_Treshold_Text_01, "FRM_ID_MSGBOX_INVALID_TRESHOLD_TEXT_01=") \
    X(Msg_No_Filename_Header, "FRM_ID_MSGBOX_NO_FILENAME_HEADER=") \
    X(Msg_No_Filename_Text_01, "FRM_ID_MSGBOX_NO_FILENAME_TEXT_01=") \
    X(Msg_Watchlist_Not_Available_Header, "FRM_ID_MSGBOX_WATCHLIST_NOT_AVAILABLE_HEADER=") \
    X(Msg_Watchlist_Not_Available_Text_01, "FRM_ID_MSGBOX_WATCHLIST_NOT_AVAILABLE_TEXT_01=") \
    X(Msg_Day_Is_Sa_Or_So_Header, "FRM_ID_MSGBOX_DAY_IS_SA_OR_SO_HEADER=") \
    X(Msg_Day_Is_Sa_Or_So_Text_01, "FRM_ID_MSGBOX_DAY_IS_SA_OR_SO_TEXT_01=") \
    X(Msg_Day_Is_Future_Header, "FRM_ID_MSGBOX_DAY_IS_FUTURE_HEADER=") \
    X(Msg_Day_Is_Future_Text_01, "FRM_ID_MSGBOX_DAY_IS_FUTURE_TEXT_01=") \
    X(Msg_Day_Is_Wrong_Header, "FRM_ID_MSGBOX_DAY_IS_WRONG_HEADER=") \
    X(Msg_Day_Is_Wrong_Header_Text_01, "FRM_ID_MSGBOX_DAY_IS_WRONG_HEADER_TEXT_01=") \
    X(Msg_Wrong_Sell_Data_Header, "FRM_ID_MSGBOX_WRONG_SELL_DATA_HEADER=") \
    X(Msg_Wrong_Sell_Data_Text_01, "FRM_ID_MSGBOX_WRONG_SELL_DATA_TEXT_01=") \
    X(Msg_Wrong_Sell_Data_Text_02, "FRM_ID_MSGBOX_WRONG_SELL_DATA_TEXT_02=") \
    /* the buy and the sale dialog: a date typed that the date box cannot take, a symbol \
       without a price file */ \
    X(Msg_Box_Not_A_Date_Header, "FRM_ID_MSGBOX_BOX_NOT_A_DATE_HEADER=") \
    X(Msg_Box_Not_A_Date_Text_01, "FRM_ID_MSGBOX_BOX_NOT_A_DATE_TEXT_01=") \
    X(Msg_Box_Not_A_Date_Text_02, "FRM_ID_MSGBOX_BOX_NOT_A_DATE_TEXT_02=") \
    X(Msg_Box_Not_A_Date_Text_03, "FRM_ID_MSGBOX_BOX_NOT_A_DATE_TEXT_03=") \
    X(Msg_Box_Not_A_Date_Text_04, "FRM_ID_MSGBOX_BOX_NOT_A_DATE_TEXT_04=") \
    X(Msg_Symbol_Without_Prices_Text_01, "FRM_ID_MSGBOX_SYMBOL_WITHOUT_PRICES_TEXT_01=") \
    X(Msg_Symbol_Without_Prices_Text_02, "FRM_ID_MSGBOX_SYMBOL_WITHOUT_PRICES_TEXT_02=") \
    X(Msg_Symbol_Without_Prices_Text_03, "FRM_ID_MSGBOX_SYMBOL_WITHOUT_PRICES_TEXT_03=") \
    X(Msg_Wrong_Lower_Treshold_Header, "FRM_ID_MSGBOX_WRONG_LOWER_TRESHOLD_HEADER=") \
    X(Msg_Wrong_Lower_Treshold_Text_01, "FRM_ID_MSGBOX_WRONG_LOWER_TRESHOLD_TEXT_01=") \
    X(Msg_Wrong_Lower_Treshold_Text_02, "FRM_ID_MSGBOX_WRONG_LOWER_TRESHOLD_TEXT_02=") \
    X(Msg_Wrong_Lower_Treshold_Text_03, "FRM_ID_MSGBOX_WRONG_LOWER_TRESHOLD_TEXT_03=") \
    /* window texts */ \
    X(Msg_No_Language_File_Header, "FRM_ID_MSGBOX_NO_LANGUAGE_FILE_HEADER=") \
    X(Msg_No_Language_File_Text_01, "FRM_ID_MSGBOX_NO_LANGUAGE_FILE_TEXT_01=") \
    X(Msg_Language_File_Too_Large_Header, "FRM_ID_MSGBOX_LANGUAGE_FILE_TOO_LARGE_HEADER=") \
    X(Msg_Language_File_Too_Large_Text_01, "FRM_ID_MSGBOX_LANGUAGE_FILE_TOO_LARGE_TEXT_01=") \
    X(Msg_Language_File_Too_Large_Text_02, "FRM_ID_MSGBOX_LANGUAGE_FILE_TOO_LARGE_TEXT_02=") \
    /* a file or address the system could not open; a number above what its box takes */ \
    X(Msg_Not_Opened_Header, "FRM_ID_MSGBOX_NOT_OPENED_HEADER=") \
    X(Msg_File_Not_Opened_Text_01, "FRM_ID_MSGBOX_FILE_NOT_OPENED_TEXT_01=") \
    X(Msg_File_Not_Opened_Text_02, "FRM_ID_MSGBOX_FILE_NOT_OPENED_TEXT_02=") \
    X(Msg_Address_Not_Opened_Text_01, "FRM_ID_MSGBOX_ADDRESS_NOT_OPENED_TEXT_01=") \
    X(Msg_Number_Too_Large_Header, "FRM_ID_MSGBOX_NUMBER_TOO_LARGE_HEADER=") \
    X(Msg_Number_Too_Large_Text_01, "FRM_ID_MSGBOX_NUMBER_TOO_LARGE_TEXT_01=") \
    X(Msg_Number_Too_Large_Text_02, "FRM_ID_MSGBOX_NUMBER_TOO_LARGE_TEXT_02=") \
    /* a number box whose text is no number it can take, or empty */ \
    X(Msg_Box_Not_A_Number_Header, "FRM_ID_MSGBOX_BOX_NOT_A_NUMBER_HEADER=") \
    X(Msg_Box_Not_A_Number_Text_01, "FRM_ID_MSGBOX_BOX_NOT_A_NUMBER_TEXT_01=") \
    X(Msg_Box_Not_A_Number_Text_02, "FRM_ID_MSGBOX_BOX_NOT_A_NUMBER_TEXT_02=") \
    X(Msg_Box_Not_A_Number_Text_03, "FRM_ID_MSGBOX_BOX_NOT_A_NUMBER_TEXT_03=") \
    X(Msg_Box_Takes_Whole, "FRM_ID_MSGBOX_BOX_TAKES_WHOLE=") \
    X(Msg_Box_Takes_Whole_From_One, "FRM_ID_MSGBOX_BOX_TAKES_WHOLE_FROM_ONE=") \
    X(Msg_Box_Takes_Signed_Whole, "FRM_ID_MSGBOX_BOX_TAKES_SIGNED_WHOLE=") \
    X(Msg_Box_Takes_Decimal, "FRM_ID_MSGBOX_BOX_TAKES_DECIMAL=") \
    X(Msg_Box_Takes_Signed_Decimal, "FRM_ID_MSGBOX_BOX_TAKES_SIGNED_DECIMAL=") \
    X(Msg_Box_Empty_Text_01, "FRM_ID_MSGBOX_BOX_EMPTY_TEXT_01=") \
    X(Msg_Box_Empty_Text_02, "FRM_ID_MSGBOX_BOX_EMPTY_TEXT_02=") \
    /* a number box whose text the program's writing and a German user's read as two numbers \
       ("1.234"): the text, the box, the number read with grouped thousands, the number read \
       with a decimal point */ \
    X(Msg_Box_Ambiguous_Header, "FRM_ID_MSGBOX_BOX_AMBIGUOUS_HEADER=") \
    X(Msg_Box_Ambiguous_Text_01, "FRM_ID_MSGBOX_BOX_AMBIGUOUS_TEXT_01=") \
    X(Msg_Box_Ambiguous_Text_02, "FRM_ID_MSGBOX_BOX_AMBIGUOUS_TEXT_02=") \
    X(Msg_Box_Ambiguous_Text_03, "FRM_ID_MSGBOX_BOX_AMBIGUOUS_TEXT_03=") \
    X(Msg_Box_Ambiguous_Text_04, "FRM_ID_MSGBOX_BOX_AMBIGUOUS_TEXT_04=") \
    X(Msg_Box_Ambiguous_Text_05, "FRM_ID_MSGBOX_BOX_AMBIGUOUS_TEXT_05=") \
    /* the settings dialog's indicator boxes, one text per rule, and the boxes concerned */ \
    X(Msg_Indicator_Setting_Not_A_Number_Text_01, "FRM_ID_MSGBOX_INDICATOR_SETTING_NOT_A_NUMBER_TEXT_01=") \
    X(Msg_Indicator_Setting_Too_Large_Text_01, "FRM_ID_MSGBOX_INDICATOR_SETTING_TOO_LARGE_TEXT_01=") \
    X(Msg_Indicator_Setting_Boxes_Text_01, "FRM_ID_MSGBOX_INDICATOR_SETTING_BOXES_TEXT_01=") \
    X(Msg_Band_Factor_Not_Whole_Text_01, "FRM_ID_MSGBOX_BAND_FACTOR_NOT_WHOLE_TEXT_01=") \
    /* the settings dialog's fee boxes */ \
    X(Msg_Fee_Setting_Not_A_Number_Text_01, "FRM_ID_MSGBOX_FEE_SETTING_NOT_A_NUMBER_TEXT_01=") \
    /* the trading map's period bounds */ \
    X(Msg_Wrong_Period_Bounds_Text_01, "FRM_ID_MSGBOX_WRONG_PERIOD_BOUNDS_TEXT_01=") \
    X(Msg_Period_Outside_Range_Text_01, "FRM_ID_MSGBOX_PERIOD_OUTSIDE_RANGE_TEXT_01=") \
    X(Msg_Period_Outside_Range_Text_02, "FRM_ID_MSGBOX_PERIOD_OUTSIDE_RANGE_TEXT_02=") \
    X(Msg_Period_Outside_Range_Text_03, "FRM_ID_MSGBOX_PERIOD_OUTSIDE_RANGE_TEXT_03=") \
    X(Msg_Period_Outside_Range_Text_04, "FRM_ID_MSGBOX_PERIOD_OUTSIDE_RANGE_TEXT_04=") \
    /* the trading-system optimiser's ranges: a lower bound above the upper one, with the \
       range's name and both bounds */ \
    X(Msg_Range_Upside_Down_Text_01, "FRM_ID_MSGBOX_RANGE_UPSIDE_DOWN_TEXT_01=") \
    X(Msg_Range_Upside_Down_Text_02, "FRM_ID_MSGBOX_RANGE_UPSIDE_DOWN_TEXT_02=") \
    X(Msg_Range_Upside_Down_Text_03, "FRM_ID_MSGBOX_RANGE_UPSIDE_DOWN_TEXT_03=") \
    X(Msg_Range_Upside_Down_Text_04, "FRM_ID_MSGBOX_RANGE_UPSIDE_DOWN_TEXT_04=") \
    /* the price updates: a page's value that is no number, stored rows moved out of a price file */ \
    X(Msg_Prices_Refused_No_Number, "FRM_ID_MSGBOX_PRICES_REFUSED_NO_NUMBER=") \
    X(Msg_Prices_Refused_Row_Not_Whole, "FRM_ID_MSGBOX_PRICES_REFUSED_ROW_NOT_WHOLE=") \
    X(Msg_Prices_Refused_Text_02_Rows_Moved, "FRM_ID_MSGBOX_PRICES_REFUSED_TEXT_02_ROWS_MOVED=") \
    X(Msg_Price_Rows_Moved_Header, "FRM_ID_MSGBOX_PRICE_ROWS_MOVED_HEADER=") \
    X(Msg_Price_Rows_Moved_Text_01, "FRM_ID_MSGBOX_PRICE_ROWS_MOVED_TEXT_01=") \
    X(Msg_Price_Rows_Moved_Text_02, "FRM_ID_MSGBOX_PRICE_ROWS_MOVED_TEXT_02=") \
    X(Msg_Price_Rows_Moved_Text_03, "FRM_ID_MSGBOX_PRICE_ROWS_MOVED_TEXT_03=") \
    X(Msg_Price_Rows_Moved_Text_04, "FRM_ID_MSGBOX_PRICE_ROWS_MOVED_TEXT_04=") \
    /* what a download changed, per share, and what the quote service's answers refused */ \
    X(Msg_Download_Changed_Share_Text_01, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_SHARE_TEXT_01=") \
    X(Msg_Download_Changed_Share_Text_02, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_SHARE_TEXT_02=") \
    X(Msg_Download_Changed_Share_Text_03, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_SHARE_TEXT_03=") \
    X(Msg_Download_Changed_Share_Text_04, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_SHARE_TEXT_04=") \
    X(Msg_Download_Changed_Share_Text_05, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_SHARE_TEXT_05=") \
    X(Msg_Download_Changed_Open, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_OPEN=") \
    X(Msg_Download_Changed_High, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_HIGH=") \
    X(Msg_Download_Changed_Low, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_LOW=") \
    X(Msg_Download_Changed_Close, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_CLOSE=") \
    X(Msg_Download_Changed_Volume, "FRM_ID_MSGBOX_DOWNLOAD_CHANGED_VOLUME=") \
    X(Msg_Prices_Refused_Too_Large, "FRM_ID_MSGBOX_PRICES_REFUSED_TOO_LARGE=") \
    /* why a download failed and which stored rows it moved, in its closing message */ \
    X(Msg_Download_Reason_Symbol, "FRM_ID_MSGBOX_DOWNLOAD_REASON_SYMBOL=") \
    X(Msg_Download_Reason_No_Answer, "FRM_ID_MSGBOX_DOWNLOAD_REASON_NO_ANSWER=") \
    X(Msg_Download_Reason_Not_Reached, "FRM_ID_MSGBOX_DOWNLOAD_REASON_NOT_REACHED=") \
    X(Msg_Download_Reason_Closed, "FRM_ID_MSGBOX_DOWNLOAD_REASON_CLOSED=") \
    X(Msg_Download_Reason_Status, "FRM_ID_MSGBOX_DOWNLOAD_REASON_STATUS=") \
    X(Msg_Download_Reason_Address, "FRM_ID_MSGBOX_DOWNLOAD_REASON_ADDRESS=") \
    X(Msg_Download_Reason_No_Day, "FRM_ID_MSGBOX_DOWNLOAD_REASON_NO_DAY=") \
    X(Msg_Download_Reason_No_Days, "FRM_ID_MSGBOX_DOWNLOAD_REASON_NO_DAYS=") \
    X(Msg_Prices_Refused_Before_First_Day, "FRM_ID_MSGBOX_PRICES_REFUSED_BEFORE_FIRST_DAY=") \
    X(Msg_Download_Reason_Not_Read, "FRM_ID_MSGBOX_DOWNLOAD_REASON_NOT_READ=") \
    X(Msg_Download_Reason_Not_Put_Aside, "FRM_ID_MSGBOX_DOWNLOAD_REASON_NOT_PUT_ASIDE=") \
    X(Msg_Download_Reason_Kept_Changing, "FRM_ID_MSGBOX_DOWNLOAD_REASON_KEPT_CHANGING=") \
    X(Msg_Download_Reason_No_Folder, "FRM_ID_MSGBOX_DOWNLOAD_REASON_NO_FOLDER=") \
    X(Msg_Download_Moved_Rows_Text, "FRM_ID_MSGBOX_DOWNLOAD_MOVED_ROWS_TEXT=") \
    X(Msg_Download_Moved_Share_Text_01, "FRM_ID_MSGBOX_DOWNLOAD_MOVED_SHARE_TEXT_01=") \
    X(Msg_Download_Moved_Share_Text_02, "FRM_ID_MSGBOX_DOWNLOAD_MOVED_SHARE_TEXT_02=") \
    /* why a history page is refused as a whole */ \
    X(Msg_Prices_Refused_Table_Not_Ended, "FRM_ID_MSGBOX_PRICES_REFUSED_TABLE_NOT_ENDED=") \
    X(Msg_Prices_Refused_Column_Missing, "FRM_ID_MSGBOX_PRICES_REFUSED_COLUMN_MISSING=") \
    X(Msg_Prices_Refused_Column_Twice, "FRM_ID_MSGBOX_PRICES_REFUSED_COLUMN_TWICE=") \
    X(Msg_Prices_Refused_Two_Tables, "FRM_ID_MSGBOX_PRICES_REFUSED_TWO_TABLES=") \
    X(Msg_Prices_Refused_Too_Many_Cells, "FRM_ID_MSGBOX_PRICES_REFUSED_TOO_MANY_CELLS=") \
    X(Msg_Prices_Refused_Too_Deep, "FRM_ID_MSGBOX_PRICES_REFUSED_TOO_DEEP=") \
    X(Msg_Prices_Refused_Cut, "FRM_ID_MSGBOX_PRICES_REFUSED_CUT=") \
    X(Msg_Prices_Refused_Too_Much_Markup, "FRM_ID_MSGBOX_PRICES_REFUSED_TOO_MUCH_MARKUP=") \
    X(Msg_Prices_Refused_Row_Outside, "FRM_ID_MSGBOX_PRICES_REFUSED_ROW_OUTSIDE=") \
    X(Msg_Prices_Refused_Header_Apart, "FRM_ID_MSGBOX_PRICES_REFUSED_HEADER_APART=") \
    X(Msg_Prices_Refused_Days_Missing, "FRM_ID_MSGBOX_PRICES_REFUSED_DAYS_MISSING=") \
    X(Msg_Prices_Refused_Encoding, "FRM_ID_MSGBOX_PRICES_REFUSED_ENCODING=") \
    X(Msg_Prices_Refused_Reordered, "FRM_ID_MSGBOX_PRICES_REFUSED_REORDERED=") \
    X(Msg_Prices_Refused_Reordered_Shown, "FRM_ID_MSGBOX_PRICES_REFUSED_REORDERED_SHOWN=") \
    X(Msg_Prices_Refused_Styled, "FRM_ID_MSGBOX_PRICES_REFUSED_STYLED=") \
    X(Msg_Prices_Refused_Drawn_Differently, "FRM_ID_MSGBOX_PRICES_REFUSED_DRAWN_DIFFERENTLY=") \
    X(Msg_Prices_Refused_Shadow_Root, "FRM_ID_MSGBOX_PRICES_REFUSED_SHADOW_ROOT=") \
    X(Msg_Prices_Refused_Element, "FRM_ID_MSGBOX_PRICES_REFUSED_ELEMENT=") \
    X(Msg_Prices_Refused_Attribute, "FRM_ID_MSGBOX_PRICES_REFUSED_ATTRIBUTE=") \
    X(Msg_Prices_Refused_Faint, "FRM_ID_MSGBOX_PRICES_REFUSED_FAINT=") \
    X(Msg_Prices_Refused_No_Day_Given, "FRM_ID_MSGBOX_PRICES_REFUSED_NO_DAY_GIVEN=") \
    X(Msg_Prices_Refused_Spanned_Row, "FRM_ID_MSGBOX_PRICES_REFUSED_SPANNED_ROW=") \
    /* the answers of several shares refused for their names, in one message */ \
    X(Msg_Answers_Refused_Text_01, "FRM_ID_MSGBOX_ANSWERS_REFUSED_TEXT_01=") \
    X(Msg_Answers_Refused_Text_02, "FRM_ID_MSGBOX_ANSWERS_REFUSED_TEXT_02=") \
    X(Msg_Answers_Refused_Text_03, "FRM_ID_MSGBOX_ANSWERS_REFUSED_TEXT_03=") \
    X(Msg_Answer_Refused_Header, "FRM_ID_MSGBOX_ANSWER_REFUSED_HEADER=") \
    X(Msg_Answer_Refused_Text_01, "FRM_ID_MSGBOX_ANSWER_REFUSED_TEXT_01=") \
    X(Msg_Answer_Refused_Text_02, "FRM_ID_MSGBOX_ANSWER_REFUSED_TEXT_02=") \
    X(Msg_Answer_Refused_Text_03, "FRM_ID_MSGBOX_ANSWER_REFUSED_TEXT_03=") \
    /* the trading-system window's operand boxes: a text that names no operand of the list \
       (nor, in a parameter box, a number); the words naming the two boxes of a condition */ \
    X(Msg_Box_Not_An_Operand_Header, "FRM_ID_MSGBOX_BOX_NOT_AN_OPERAND_HEADER=") \
    X(Msg_Box_Not_An_Operand_Text_01, "FRM_ID_MSGBOX_BOX_NOT_AN_OPERAND_TEXT_01=") \
    X(Msg_Box_Not_An_Operand_Text_02, "FRM_ID_MSGBOX_BOX_NOT_AN_OPERAND_TEXT_02=") \
    X(Msg_Box_Not_An_Operand_Text_03, "FRM_ID_MSGBOX_BOX_NOT_AN_OPERAND_TEXT_03=") \
    X(Msg_Box_Takes_Operand, "FRM_ID_MSGBOX_BOX_TAKES_OPERAND=") \
    X(Msg_Box_Takes_Operand_Or_Number, "FRM_ID_MSGBOX_BOX_TAKES_OPERAND_OR_NUMBER=") \
    /* a screener's choice box that holds none of its entries: what it takes, its entries after it */ \
    X(Msg_Box_Takes_Entry_Of_List, "FRM_ID_MSGBOX_BOX_TAKES_ENTRY_OF_LIST=") \
    X(Msg_Operand_Box_Indicator, "FRM_ID_MSGBOX_OPERAND_BOX_INDICATOR=") \
    X(Msg_Operand_Box_Parameter, "FRM_ID_MSGBOX_OPERAND_BOX_PARAMETER=") \
    /* an optimisation the user cancelled: how many of its runs were made, and that the best \
       result is of those */ \
    X(Msg_Optimisation_Cancelled_Text_01, "FRM_ID_MSGBOX_OPTIMISATION_CANCELLED_TEXT_01=") \
    X(Msg_Optimisation_Cancelled_Text_02, "FRM_ID_MSGBOX_OPTIMISATION_CANCELLED_TEXT_02=") \
    X(Msg_Optimisation_Cancelled_Text_03, "FRM_ID_MSGBOX_OPTIMISATION_CANCELLED_TEXT_03=") \
    X(Msg_Optimisation_Cancelled_Text_04, "FRM_ID_MSGBOX_OPTIMISATION_CANCELLED_TEXT_04=") \
    /* end */

// Section "[OTHER]": captions, status lines, input-box texts and result headers.
#define KV_OTHER_TEXTS(X) \
    X(Txt_Analyse_Stock_Age, "FRM_ID_OTHER_ANALYSE_STOCK_AGE=") \
    X(Txt_Analyse_Stock_Status, "FRM_ID_OTHER_ANALYSE_STOCK_STATUS=") \
    X(Txt_Analyse_Fundamental_Data, "FRM_ID_OTHER_ANALYSE_FUNDAMENTAL_DATA=") \
    X(Txt_Analyse_Indicators, "FRM_ID_OTHER_ANALYSE_INDICATORS=") \
    X(Txt_Analyse_Volatility, "FRM_ID_OTHER_ANALYSE_VOLATILITY=") \
    X(Txt_Analyse_Candlestick, "FRM_ID_OTHER_ANALYSE_CANDLESTICK=") \
    X(Txt_Filter_Result_Header, "FRM_ID_OTHER_FILTER_RESULT_HEADER=") \
    X(Txt_Filter_Result_Text_01, "FRM_ID_OTHER_FILTER_RESULT_TEXT_01=") \
    X(Txt_Found_Candlestick_Formations, "FRM_ID_OTHER_FOUND_CANDLESTICK_FORMATIONS=") \
    X(Txt_Save_Indi_Value, "FRM_ID_OTHER_SAVE_INDI_VALUE=") \
    X(Txt_Check_Current_Stockquote, "FRM_ID_OTHER_CHECK_CURRENT_STOCKQUOTE=") \
    X(Txt_Sort_Elements, "FRM_ID_OTHER_SORT_ELEMENTS=") \
    X(Txt_No_Realtime_Data, "FRM_ID_OTHER_NO_REALTIME_DATA=") \
    X(Txt_Update_Fundamental_Data, "FRM_ID_OTHER_UPDATE_FUNDAMENTAL_DATA=") \
    X(Txt_You_Decided_To_Buy_Stocks_Text_01, "FRM_ID_OTHER_YOU_DECIDED_TO_BUY_STOCKS_TEXT_01=") \
    X(Txt_You_Decided_To_Buy_Stocks_Text_02, "FRM_ID_OTHER_YOU_DECIDED_TO_BUY_STOCKS_TEXT_02=") \
    X(Txt_Porfolio_New_Name, "FRM_ID_OTHER_PORFOLIO_NEW_NAME=") \
    X(Txt_Porfolio_New_Create, "FRM_ID_OTHER_PORFOLIO_NEW_CREATE=") \
    X(Txt_Porfolio_Rename, "FRM_ID_OTHER_PORFOLIO_RENAME=") \
    X(Txt_Stock_Search, "FRM_ID_OTHER_STOCK_SEARCH=") \
    X(Txt_Search_Company, "FRM_ID_OTHER_SEARCH_COMPANY=") \
    X(Txt_The_Following_01, "FRM_ID_OTHER_THE_FOLLOWING_01=") \
    X(Txt_The_Following_02, "FRM_ID_OTHER_THE_FOLLOWING_02=") \
    X(Txt_Data_Gathered, "FRM_ID_OTHER_DATA_GATHERED=") \
    X(Txt_File_Is_Written, "FRM_ID_OTHER_FILE_IS_WRITTEN=") \
    X(Txt_Data_Is_Checked, "FRM_ID_OTHER_DATA_IS_CHECKED=") \
    X(Txt_File_Is_Checked, "FRM_ID_OTHER_FILE_IS_CHECKED=") \
    X(Txt_Unknown_Index, "FRM_ID_OTHER_UNKNOWN_INDEX=") \
    X(Txt_Simulation_Result_Systems, "FRM_ID_OTHER_SIMULATION_RESULT_SYSTEMS=") \
    X(Txt_Simulation_Result_Portfolio, "FRM_ID_OTHER_SIMULATION_RESULT_PORTFOLIO=") \
    X(Txt_Simulation_Result_Backtests, "FRM_ID_OTHER_SIMULATION_RESULT_BACKTESTS=") \
    X(Txt_Simulation_Result_Cancelled, "FRM_ID_OTHER_SIMULATION_RESULT_CANCELLED=") \
    X(Txt_Sell_Axis, "FRM_ID_OTHER_SELL_AXIS=") \
    X(Txt_Depot_Still_Open, "FRM_ID_OTHER_DEPOT_STILL_OPEN=") \
    X(Txt_Band_Position_Below, "FRM_ID_OTHER_BAND_POSITION_BELOW=") \
    X(Txt_Band_Position_Above, "FRM_ID_OTHER_BAND_POSITION_ABOVE=") \
    X(Txt_Band_Position_Inside, "FRM_ID_OTHER_BAND_POSITION_INSIDE=") \
    X(Txt_Daily_Values_Date, "FRM_ID_OTHER_DAILY_VALUES_DATE=") \
    X(Txt_Daily_Values_Quote, "FRM_ID_OTHER_DAILY_VALUES_QUOTE=") \
    X(Txt_Daily_Values_Volume, "FRM_ID_OTHER_DAILY_VALUES_VOLUME=") \
    X(Txt_Daily_Values_Open, "FRM_ID_OTHER_DAILY_VALUES_OPEN=") \
    X(Txt_Daily_Values_Low, "FRM_ID_OTHER_DAILY_VALUES_LOW=") \
    X(Txt_Daily_Values_High, "FRM_ID_OTHER_DAILY_VALUES_HIGH=") \
    /* what a web request asks for, as the progress window of its wait names it */ \
    X(Txt_Asking_Quotes, "FRM_ID_OTHER_ASKING_QUOTES=") \
    X(Txt_Asking_Fundamental_Data, "FRM_ID_OTHER_ASKING_FUNDAMENTAL_DATA=") \
    X(Txt_Asking_Search, "FRM_ID_OTHER_ASKING_SEARCH=") \
    X(Txt_Asking_Index_Members, "FRM_ID_OTHER_ASKING_INDEX_MEMBERS=") \
    X(Txt_Asking_Program_Version, "FRM_ID_OTHER_ASKING_PROGRAM_VERSION=") \
    X(Txt_Asking_Report_Template, "FRM_ID_OTHER_ASKING_REPORT_TEMPLATE=") \
    X(Txt_Asking_Connection_Test, "FRM_ID_OTHER_ASKING_CONNECTION_TEST=") \
    /* the realtime board after a quote service that did not answer */ \
    X(Txt_Realtime_No_Answer, "FRM_ID_OTHER_REALTIME_NO_ANSWER=") \
    /* the realtime board's line for answers it could not take */ \
    X(Txt_Realtime_Unreadable, "FRM_ID_OTHER_REALTIME_UNREADABLE=") \
    X(Txt_Realtime_Refused, "FRM_ID_OTHER_REALTIME_REFUSED=") \
    /* ... and for shares the service answered with an error, or gave no answer (also in the \
       box of the portfolio selection's key figures), followed by the shares */ \
    X(Txt_Realtime_Error_Answer, "FRM_ID_OTHER_REALTIME_ERROR_ANSWER=") \
    X(Txt_Realtime_Share_No_Answer, "FRM_ID_OTHER_REALTIME_SHARE_NO_ANSWER=") \
    /* the same in the share's row of the board and the single-share window's name line: \
       the error text is followed by the HTTP status */ \
    X(Txt_Realtime_Row_Error_Status, "FRM_ID_OTHER_REALTIME_ROW_ERROR_STATUS=") \
    X(Txt_Realtime_Row_No_Answer, "FRM_ID_OTHER_REALTIME_ROW_NO_ANSWER=") \
    /* the progress window of a price download the user waits for */ \
    X(Txt_Downloading_Prices, "FRM_ID_OTHER_DOWNLOADING_PRICES=") \
    X(Txt_Download_Progress_Text_01, "FRM_ID_OTHER_DOWNLOAD_PROGRESS_TEXT_01=") \
    X(Txt_Download_Progress_Text_02, "FRM_ID_OTHER_DOWNLOAD_PROGRESS_TEXT_02=") \
    X(Txt_Realtime_Not_Updating, "FRM_ID_OTHER_REALTIME_NOT_UPDATING=") \
    /* the single-share realtime window's name line once its ticks stopped for want of an answer */ \
    X(Txt_Realtime_Single_No_Answer, "FRM_ID_OTHER_REALTIME_SINGLE_NO_ANSWER=") \
    X(Txt_Realtime_Single_No_Connection, "FRM_ID_OTHER_REALTIME_SINGLE_NO_CONNECTION=") \
    /* ... and when its answer came but could not be read, or was refused for its name (the \
       board's words without the symbol, which the window shows above them) */ \
    X(Txt_Realtime_Single_Unreadable, "FRM_ID_OTHER_REALTIME_SINGLE_UNREADABLE=") \
    X(Txt_Realtime_Single_Refused, "FRM_ID_OTHER_REALTIME_SINGLE_REFUSED=") \
    /* a tile of the tile map whose share got no quote */ \
    X(Txt_Heatmap_No_Quote, "FRM_ID_OTHER_HEATMAP_NO_QUOTE=") \
    /* end */
