<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point division by zero</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>pow: OVERFLOW error</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>pow: OVERFLOW error</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>point %1: x = %2, y = %3, residual = %4</source>
        <translation>第 %1 點：x = %2，y = %3，殘差 = %4</translation>
    </message>
    <message>
        <source>point %1: x = %2, y = %3</source>
        <translation>第 %1 點：x = %2，y = %3</translation>
    </message>
    <message>
        <source>x = %1, residual = %2</source>
        <translation>x = %1，殘差 = %2</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <translation>x = %1，y = %2</translation>
    </message>
    <message>
        <source>points</source>
        <translation>資料點</translation>
    </message>
    <message>
        <source>residual</source>
        <translation>殘差</translation>
    </message>
    <message>
        <source>natural cubic spline</source>
        <translation>自然三次樣條</translation>
    </message>
    <message>
        <source>least-squares polynomial of degree %1</source>
        <translation>%1 次最小平方法多項式</translation>
    </message>
    <message>
        <source>Nothing to chart: %1</source>
        <translation>沒有可繪製的內容：%1</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>Chart</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>圖表另存新檔...</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>複製圖表</translation>
    </message>
    <message>
        <source>Whole Chart</source>
        <translation>顯示整張圖表</translation>
    </message>
    <message>
        <source>Wheel or +/-: zoom   Drag: zoom to a box   Shift+drag or arrows: pan   Double-click or Home: whole chart</source>
        <translation>滾輪或 +/-：縮放&#x3000;拖曳：縮放至框選範圍&#x3000;Shift+拖曳或方向鍵：平移&#x3000;按兩下或 Home：整張圖表</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message>
        <source>%1 holds no points: none of its lines holds two numbers</source>
        <translation>%1沒有資料點：沒有任何一行含有兩個數字。</translation>
    </message>
    <message>
        <source>%1 holds no points: none of its first %2 lines holds two numbers</source>
        <translation>%1沒有資料點：前 %2 行中沒有任何一行含有兩個數字。</translation>
    </message>
    <message>
        <source>%1 has only one column of numbers; a point needs two, x and y</source>
        <translation>%1只有一欄數字；每個資料點需要 x 與 y 兩欄。</translation>
    </message>
    <message>
        <source>column %1 (%2)</source>
        <translation>第 %1 欄（%2）</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>Line %1 has no %2 (the line reads &apos;%3&apos;)</source>
        <translation>第 %1 行沒有%2（該行內容為「%3」）。</translation>
    </message>
    <message>
        <source>Line %1, %2 is empty (the line reads &apos;%3&apos;)</source>
        <translation>第 %1 行的%2是空的（該行內容為「%3」）。</translation>
    </message>
    <message>
        <source>Line %1, %2: &apos;%3&apos; is beyond the range of a double (the line reads &apos;%4&apos;)</source>
        <translation>第 %1 行的%2：「%3」超出雙精度浮點數的範圍（該行內容為「%4」）。</translation>
    </message>
    <message>
        <source>Line %1, %2: &apos;%3&apos; is not a number (the line reads &apos;%4&apos;)</source>
        <translation>第 %1 行的%2：「%3」不是數字（該行內容為「%4」）。</translation>
    </message>
    <message>
        <source>Line %1 has 1 column, but line %2 has %3 (the line reads &apos;%4&apos;)</source>
        <translation>第 %1 行只有 1 欄，但第 %2 行有 %3 欄（該行內容為「%4」）。</translation>
    </message>
    <message>
        <source>Line %1 has %2 columns, but line %3 has %4 (the line reads &apos;%5&apos;)</source>
        <translation>第 %1 行有 %2 欄，但第 %3 行有 %4 欄（該行內容為「%5」）。</translation>
    </message>
    <message>
        <source>%1 has %2 data rows; at most %3 points can be loaded</source>
        <translation>%1有 %2 列資料；最多只能載入 %3 個資料點。</translation>
    </message>
    <message>
        <source>%1 has at least %2 data rows; at most %3 points can be loaded</source>
        <translation>%1至少有 %2 列資料；最多只能載入 %3 個資料點。</translation>
    </message>
    <message>
        <source>comma-delimited</source>
        <translation>以逗號分隔</translation>
    </message>
    <message>
        <source>semicolon-delimited</source>
        <translation>以分號分隔</translation>
    </message>
    <message>
        <source>tab-delimited</source>
        <translation>以 Tab 分隔</translation>
    </message>
    <message>
        <source>columns separated by spaces</source>
        <translation>以空格分欄</translation>
    </message>
    <message>
        <source>1 header line</source>
        <translation>1 行標題</translation>
    </message>
    <message>
        <source>%1 header lines</source>
        <translation>%1 行標題</translation>
    </message>
    <message>
        <source>1 comment line</source>
        <translation>1 行註解</translation>
    </message>
    <message>
        <source>%1 comment lines</source>
        <translation>%1 行註解</translation>
    </message>
    <message>
        <source>1 blank line</source>
        <translation>1 行空白</translation>
    </message>
    <message>
        <source>%1 blank lines</source>
        <translation>%1 行空白</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>以逗號為小數點</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>以句點為小數點</translation>
    </message>
    <message>
        <source>%1, %2, %3; data from line %4</source>
        <extracomment>%1 is the encoding (&quot;UTF-8&quot;), %2 how the columns are separated, %3 the decimal separator.</extracomment>
        <translation>%1，%2，%3；資料從第 %4 行開始</translation>
    </message>
    <message>
        <source>%1, %2, %3; data from line %4 after %5</source>
        <extracomment>%5 lists the lines skipped above the data (&quot;1 header line and 2 comment lines&quot;).</extracomment>
        <translation>%1，%2，%3；資料從第 %4 行開始，前面有 %5</translation>
    </message>
    <message>
        <source>x and y must come from two different columns</source>
        <translation>x 與 y 必須取自兩個不同的欄。</translation>
    </message>
    <message>
        <source>Line %1 is blank, between data rows</source>
        <translation>第 %1 行是夾在資料列之間的空白行。</translation>
    </message>
    <message>
        <source>%1 holds no points</source>
        <translation>%1沒有資料點。</translation>
    </message>
    <message>
        <source>The file</source>
        <extracomment>The subject of a message such as &quot;%1 holds no points&quot;.</extracomment>
        <translation>檔案</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <extracomment>The subject of a message such as &quot;%1 holds no points&quot;.</extracomment>
        <translation>剪貼簿</translation>
    </message>
    <message>
        <source>%1 holds binary data, not text (a control character on line %2)</source>
        <translation>%1含有二進位資料，不是文字（第 %2 行有控制字元）。</translation>
    </message>
    <message>
        <source>The quoted field that starts on line %1 runs on for more than %2 bytes</source>
        <translation>從第 %1 行開始的引號欄位超過 %2 位元組仍未結束。</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 bytes</source>
        <translation>第 %1 行超過 %2 位元組。</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>PNG image (*.png)|*.png</source>
        <translation>PNG 圖片 (*.png)|*.png</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv</source>
        <translation>CSV 檔 (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>文字檔（*.TXT）|*.TXT</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>文字檔（*.TXT）|*.TXT</translation>
    </message>
    <message>
        <source>Delimited text (*.csv *.tsv *.txt *.dat)|*.csv;*.tsv;*.txt;*.dat|All files (*)|*</source>
        <translation>分隔文字檔 (*.csv *.tsv *.txt *.dat)|*.csv;*.tsv;*.txt;*.dat|所有檔案 (*)|*</translation>
    </message>
    <message>
        <source>PNG image (*.png)|*.png|SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf</source>
        <translation>PNG 圖片 (*.png)|*.png|SVG 圖片 (*.svg)|*.svg|PDF 文件 (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已經存在。
要取代它嗎？</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>這是具名管道，不是一般檔案。</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>這是裝置，不是一般檔案。</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>這是通訊端，不是一般檔案。</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>這不是一般檔案。</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>檔案為唯讀。</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>無法讀取檔案 %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says what could not be read (&quot;Cannot read file NAME&quot;), %2 why.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Cannot read the text</source>
        <translation>無法讀取文字</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>無法建立檔案 %1：%2</translation>
    </message>
    <message>
        <source>it is UTF-16 text; save it as UTF-8 to load it</source>
        <translation>這是 UTF-16 文字；請另存為 UTF-8 後再載入。</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>第 %1 行超過 %2 位元組。</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>無法繪製圖表。</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>檔名必須以 .png、.svg 或 .pdf 結尾。</translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>n/a</source>
        <translation>無</translation>
    </message>
    <message>
        <source>%1 at x = %2</source>
        <translation>%1（於 x = %2）</translation>
    </message>
    <message>
        <source>the solve is consistent: every jump at the inner knots, every error at the points and the curvature at both ends are within 1e-9 of the data&apos;s scale</source>
        <translation>求解結果一致：內節點處的每個跳躍、各資料點的誤差及兩端的曲率都在資料尺度的 1e-9 以內</translation>
    </message>
    <message>
        <source>the solve is not consistent: jumps at the inner knots, errors at the points or the curvature at the ends exceed 1e-9 of the data&apos;s scale; the data are near the limits of the arithmetic</source>
        <translation>求解結果不一致：內節點處的跳躍、資料點的誤差或兩端的曲率超過資料尺度的 1e-9；資料已接近運算精度的極限</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>擬合</translation>
    </message>
    <message>
        <source>least-squares polynomial of degree %1</source>
        <translation>%1 次最小平方法多項式</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>資料點數</translation>
    </message>
    <message>
        <source>Residual sum of squares</source>
        <translation>殘差平方和</translation>
    </message>
    <message>
        <source>RMS residual</source>
        <translation>殘差均方根</translation>
    </message>
    <message>
        <source>Largest |residual|</source>
        <translation>最大 |殘差|</translation>
    </message>
    <message>
        <source>Residual standard deviation</source>
        <translation>殘差標準差</translation>
    </message>
    <message>
        <source>R²</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>R²</translation>
    </message>
    <message>
        <source>Adjusted R²</source>
        <translation>調整後 R²</translation>
    </message>
    <message>
        <source>Condition of the scaled normal matrix (1-norm)</source>
        <translation>縮放後正規矩陣的條件數（1-範數）</translation>
    </message>
    <message>
        <source>Fewest correct digits</source>
        <translation>最少正確位數</translation>
    </message>
    <message>
        <source>%1 of 15, in %2</source>
        <translation>15 位中的 %1 位，在 %2</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>標準誤</translation>
    </message>
    <message>
        <source>correct digits</source>
        <translation>正確位數</translation>
    </message>
    <message>
        <source>%1 (not vouched for)</source>
        <translation>%1（無法保證）</translation>
    </message>
    <message>
        <source>n/a (no inner knot)</source>
        <translation>無（沒有內節點）</translation>
    </message>
    <message>
        <source>natural cubic spline</source>
        <translation>自然三次樣條</translation>
    </message>
    <message>
        <source>Largest jump of S</source>
        <translation>S 的最大跳躍</translation>
    </message>
    <message>
        <source>Largest jump of S&apos;</source>
        <translation>S&apos; 的最大跳躍</translation>
    </message>
    <message>
        <source>Largest jump of S&apos;&apos;</source>
        <translation>S&apos;&apos; 的最大跳躍</translation>
    </message>
    <message>
        <source>Largest |S(x) - y|</source>
        <translation>最大 |S(x) - y|</translation>
    </message>
    <message>
        <source>Largest |S&apos;&apos;| at the ends</source>
        <translation>兩端最大 |S&apos;&apos;|</translation>
    </message>
    <message>
        <source>Value scale: max |y|</source>
        <translation>數值尺度：max |y|</translation>
    </message>
    <message>
        <source>Slope scale: max |y| / shortest interval</source>
        <translation>斜率尺度：max |y| / 最短區間</translation>
    </message>
    <message>
        <source>Curvature scale: max |y| / shortest interval²</source>
        <translation>曲率尺度：max |y| / 最短區間²</translation>
    </message>
    <message>
        <source>Consistent</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>jump of S</source>
        <translation>S 的跳躍</translation>
    </message>
    <message>
        <source>jump of S&apos;</source>
        <translation>S&apos; 的跳躍</translation>
    </message>
    <message>
        <source>jump of S&apos;&apos;</source>
        <translation>S&apos;&apos; 的跳躍</translation>
    </message>
    <message>
        <source>no fit to report: %1</source>
        <translation>沒有可報告的擬合：%1</translation>
    </message>
    <message>
        <source>a lower degree keeps more digits</source>
        <translation>降低次方可保留更多位數</translation>
    </message>
    <message>
        <source>the size of x costs them, so x values moved nearer 0 (for example by subtracting their mean) keep more</source>
        <translation>位數的損失來自 x 的大小，因此把 x 值移近 0（例如減去其平均值）可保留更多位數</translation>
    </message>
    <message>
        <source>x values moved nearer 0 (for example by subtracting their mean) and a lower degree keep more</source>
        <translation>把 x 值移近 0（例如減去其平均值）並降低次方可保留更多位數</translation>
    </message>
    <message>
        <source>above 1E19</source>
        <translation>大於 1E19</translation>
    </message>
    <message>
        <source>every coefficient has at least 1 correct significant digit; the weakest is %1</source>
        <translation>每個係數至少有 1 位正確的有效位數；最弱的是 %1</translation>
    </message>
    <message>
        <source>every coefficient has at least %1 correct significant digits; the weakest is %2</source>
        <translation>每個係數至少有 %1 位正確的有效位數；最弱的是 %2</translation>
    </message>
    <message>
        <source>%1 has no correct significant digit</source>
        <translation>%1 沒有任何正確的有效位數</translation>
    </message>
    <message>
        <source>%1 have no correct significant digit</source>
        <translation>%1 沒有任何正確的有效位數</translation>
    </message>
    <message>
        <source>for %1 the error estimate itself cannot be trusted at this condition, so no digit is claimed</source>
        <translation>在此條件數下，%1 的誤差估計本身並不可靠，因此不保證任何位數</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>coefficient</source>
        <translation>係數</translation>
    </message>
    <message>
        <source>point</source>
        <translation>資料點</translation>
    </message>
    <message>
        <source>Fit Report</source>
        <translation>擬合報告</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>header</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Import Points</source>
        <translation>匯入資料點</translation>
    </message>
    <message>
        <source>&amp;x from column</source>
        <translation>x 取自欄(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;y from column</source>
        <translation>y 取自欄(&amp;Y)</translation>
    </message>
    <message>
        <source>(%1) %2</source>
        <translation>（%1）%2</translation>
    </message>
    <message>
        <source>The first %1 data rows are shown; the rest follow them.</source>
        <translation>顯示前 %1 列資料；其餘的列接在後面。</translation>
    </message>
    <message>
        <source>All %1 data rows are shown.</source>
        <translation>已顯示全部 %1 列資料。</translation>
    </message>
</context>
<context>
    <name>LastRun</name>
    <message>
        <source>no points are loaded</source>
        <translation>尚未載入資料點</translation>
    </message>
    <message>
        <source>the points are being loaded</source>
        <translation>正在載入資料點</translation>
    </message>
    <message>
        <source>the file holds no points</source>
        <translation>檔案中沒有資料點</translation>
    </message>
    <message>
        <source>the last load failed: %1</source>
        <translation>上次載入失敗：%1</translation>
    </message>
    <message>
        <source>the last Run was refused: %1</source>
        <translation>上次 Run 遭到拒絕：%1</translation>
    </message>
    <message>
        <source>the last Run ended with an error: %1; the points were loaded while %2 was chosen, so the spline&apos;s equations were never set up: load the file again with %3 chosen</source>
        <translation>上次 Run 發生錯誤：%1；載入資料點時選的是 %2，所以從未建立三次樣條的方程式：請選擇 %3 後重新載入檔案</translation>
    </message>
    <message>
        <source>the last Run ended with an error: %1</source>
        <translation>上次 Run 發生錯誤：%1</translation>
    </message>
    <message>
        <source>no Run yet</source>
        <translation>尚未執行 Run</translation>
    </message>
    <message>
        <source>no Run since the points were loaded</source>
        <translation>載入資料點後尚未執行 Run</translation>
    </message>
    <message>
        <source>the last Run ended with an error: %1; x = %2 repeats: a spline needs distinct x values</source>
        <translation>上次 Run 發生錯誤：%1；x = %2 重複出現：三次樣條需要互不相同的 x 值</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Adds the last item to a list: &quot;a1, a4&quot; and &quot;a5&quot; give &quot;a1, a4 and a5&quot;.</extracomment>
        <translation>%1 及 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Adds an item that is not the last to a list: &quot;a1&quot; and &quot;a4&quot; give &quot;a1, a4&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>資料點不可超過 200 個！！</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>資料點不可超過 200 個！！</translation>
    </message>
    <message>
        <source>x值重複出現！！</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>x值重複出現！！</translation>
    </message>
    <message>
        <source>三次樣條最多只能有 51 個資料點！！</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>三次樣條最多只能有 51 個資料點！！</translation>
    </message>
    <message>
        <source>三次樣條至少需要 2 個資料點！！</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>三次樣條至少需要 2 個資料點！！</translation>
    </message>
    <message>
        <source>請輸入次方項！！</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>請輸入次方項！！</translation>
    </message>
    <message>
        <source>次方項必須介於 0 到 199 之間！！</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>次方項必須介於 0 到 199 之間！！</translation>
    </message>
    <message>
        <source>次方項必須小於不同 x 值的個數！！</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>次方項必須小於不同 x 值的個數！！</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The clipboard holds no text</source>
        <translation>剪貼簿中沒有文字。</translation>
    </message>
    <message>
        <source>(clipboard)</source>
        <translation>（剪貼簿）</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>OLS Method</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>OLS Method</translation>
    </message>
    <message>
        <source>Cublic Spline</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Cublic Spline</translation>
    </message>
    <message>
        <source>Input Page</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Input Page</translation>
    </message>
    <message>
        <source>Fopen:</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Fopen:</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Num</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Num</translation>
    </message>
    <message>
        <source>X ^ t</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>X ^ t</translation>
    </message>
    <message>
        <source>Cublic</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Cublic</translation>
    </message>
    <message>
        <source>OLS </source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>OLS </translation>
    </message>
    <message>
        <source>Range of  X </source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Range of  X </translation>
    </message>
    <message>
        <source>From :</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>From :</translation>
    </message>
    <message>
        <source>To :</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>To :</translation>
    </message>
    <message>
        <source>Interpolatory</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Interpolatory</translation>
    </message>
    <message>
        <source>Result_C</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Result_C</translation>
    </message>
    <message>
        <source>Result_O</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Result_O</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Run</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>匯入...</translation>
    </message>
    <message>
        <source>Output Table</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Output Table</translation>
    </message>
    <message>
        <source>Figure</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Figure</translation>
    </message>
    <message>
        <source>OLS</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>OLS</translation>
    </message>
    <message>
        <source>Form1</source>
        <translatorcomment>kept as the window has always shown it</translatorcomment>
        <translation>Form1</translation>
    </message>
    <message>
        <source>Fit Report...</source>
        <translation>擬合報告...</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>圖表...</translation>
    </message>
    <message>
        <source>Paste Points</source>
        <translation>貼上資料點</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一頁</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Save Picture As...</source>
        <translation>圖片另存新檔...</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>複製圖片</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>表格另存新檔...</translation>
    </message>
</context>
</TS>
