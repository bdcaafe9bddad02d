<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Arithmetic</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>pow: OVERFLOW error</source>
        <translation>pow: OVERFLOW error</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>point %1: x = %2, y = %3, residual = %4</source>
        <translation>point %1: x = %2, y = %3, residual = %4</translation>
    </message>
    <message>
        <source>point %1: x = %2, y = %3</source>
        <translation>point %1: x = %2, y = %3</translation>
    </message>
    <message>
        <source>x = %1, residual = %2</source>
        <translation>x = %1, residual = %2</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <translation>x = %1, y = %2</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>residual</source>
        <translation>residual</translation>
    </message>
    <message>
        <source>natural cubic spline</source>
        <translation>natural cubic spline</translation>
    </message>
    <message>
        <source>least-squares polynomial of degree %1</source>
        <translation>least-squares polynomial of degree %1</translation>
    </message>
    <message>
        <source>Nothing to chart: %1</source>
        <translation>Nothing to chart: %1</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Save Chart As...</source>
        <translation>Save Chart As...</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copy Chart</translation>
    </message>
    <message>
        <source>Whole Chart</source>
        <translation>Whole Chart</translation>
    </message>
    <message>
        <source>Wheel or +/-: zoom   Drag: zoom to a box   Shift+drag or arrows: pan   Double-click or Home: whole chart</source>
        <translation>Wheel or +/-: zoom   Drag: zoom to a box   Shift+drag or arrows: pan   Double-click or Home: whole chart</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>DelimitedText</name>
    <message>
        <source>%1 holds no points: none of its lines holds two numbers</source>
        <translation>%1 holds no points: none of its lines holds two numbers</translation>
    </message>
    <message>
        <source>%1 holds no points: none of its first %2 lines holds two numbers</source>
        <translation>%1 holds no points: none of its first %2 lines holds two numbers</translation>
    </message>
    <message>
        <source>%1 has only one column of numbers; a point needs two, x and y</source>
        <translation>%1 has only one column of numbers; a point needs two, x and y</translation>
    </message>
    <message>
        <source>column %1 (%2)</source>
        <translation>column %1 (%2)</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>Line %1 has no %2 (the line reads &apos;%3&apos;)</source>
        <translation>Line %1 has no %2 (the line reads &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>Line %1, %2 is empty (the line reads &apos;%3&apos;)</source>
        <translation>Line %1, %2 is empty (the line reads &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>Line %1, %2: &apos;%3&apos; is beyond the range of a double (the line reads &apos;%4&apos;)</source>
        <translation>Line %1, %2: &apos;%3&apos; is beyond the range of a double (the line reads &apos;%4&apos;)</translation>
    </message>
    <message>
        <source>Line %1, %2: &apos;%3&apos; is not a number (the line reads &apos;%4&apos;)</source>
        <translation>Line %1, %2: &apos;%3&apos; is not a number (the line reads &apos;%4&apos;)</translation>
    </message>
    <message>
        <source>Line %1 has 1 column, but line %2 has %3 (the line reads &apos;%4&apos;)</source>
        <translation>Line %1 has 1 column, but line %2 has %3 (the line reads &apos;%4&apos;)</translation>
    </message>
    <message>
        <source>Line %1 has %2 columns, but line %3 has %4 (the line reads &apos;%5&apos;)</source>
        <translation>Line %1 has %2 columns, but line %3 has %4 (the line reads &apos;%5&apos;)</translation>
    </message>
    <message>
        <source>%1 has %2 data rows; at most %3 points can be loaded</source>
        <translation>%1 has %2 data rows; at most %3 points can be loaded</translation>
    </message>
    <message>
        <source>%1 has at least %2 data rows; at most %3 points can be loaded</source>
        <translation>%1 has at least %2 data rows; at most %3 points can be loaded</translation>
    </message>
    <message>
        <source>comma-delimited</source>
        <translation>comma-delimited</translation>
    </message>
    <message>
        <source>semicolon-delimited</source>
        <translation>semicolon-delimited</translation>
    </message>
    <message>
        <source>tab-delimited</source>
        <translation>tab-delimited</translation>
    </message>
    <message>
        <source>columns separated by spaces</source>
        <translation>columns separated by spaces</translation>
    </message>
    <message>
        <source>1 header line</source>
        <translation>1 header line</translation>
    </message>
    <message>
        <source>%1 header lines</source>
        <translation>%1 header lines</translation>
    </message>
    <message>
        <source>1 comment line</source>
        <translation>1 comment line</translation>
    </message>
    <message>
        <source>%1 comment lines</source>
        <translation>%1 comment lines</translation>
    </message>
    <message>
        <source>1 blank line</source>
        <translation>1 blank line</translation>
    </message>
    <message>
        <source>%1 blank lines</source>
        <translation>%1 blank lines</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>decimal comma</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>decimal point</translation>
    </message>
    <message>
        <source>%1, %2, %3; data from line %4</source>
        <extracomment>%1 is the encoding (&quot;UTF-8&quot;), %2 how the columns are separated, %3 the decimal separator.</extracomment>
        <translation>%1, %2, %3; data from line %4</translation>
    </message>
    <message>
        <source>%1, %2, %3; data from line %4 after %5</source>
        <extracomment>%5 lists the lines skipped above the data (&quot;1 header line and 2 comment lines&quot;).</extracomment>
        <translation>%1, %2, %3; data from line %4 after %5</translation>
    </message>
    <message>
        <source>x and y must come from two different columns</source>
        <translation>x and y must come from two different columns</translation>
    </message>
    <message>
        <source>Line %1 is blank, between data rows</source>
        <translation>Line %1 is blank, between data rows</translation>
    </message>
    <message>
        <source>%1 holds no points</source>
        <translation>%1 holds no points</translation>
    </message>
    <message>
        <source>The file</source>
        <extracomment>The subject of a message such as &quot;%1 holds no points&quot;.</extracomment>
        <translation>The file</translation>
    </message>
    <message>
        <source>The clipboard</source>
        <extracomment>The subject of a message such as &quot;%1 holds no points&quot;.</extracomment>
        <translation>The clipboard</translation>
    </message>
    <message>
        <source>%1 holds binary data, not text (a control character on line %2)</source>
        <translation>%1 holds binary data, not text (a control character on line %2)</translation>
    </message>
    <message>
        <source>The quoted field that starts on line %1 runs on for more than %2 bytes</source>
        <translation>The quoted field that starts on line %1 runs on for more than %2 bytes</translation>
    </message>
    <message>
        <source>Line %1 is longer than %2 bytes</source>
        <translation>Line %1 is longer than %2 bytes</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>PNG image (*.png)|*.png</source>
        <translation>PNG image (*.png)|*.png</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv</source>
        <translation>CSV files (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>文字檔（*.TXT）|*.TXT</source>
        <translation>Text files (*.TXT)|*.TXT</translation>
    </message>
    <message>
        <source>Delimited text (*.csv *.tsv *.txt *.dat)|*.csv;*.tsv;*.txt;*.dat|All files (*)|*</source>
        <translation>Delimited text (*.csv *.tsv *.txt *.dat)|*.csv;*.tsv;*.txt;*.dat|All files (*)|*</translation>
    </message>
    <message>
        <source>PNG image (*.png)|*.png|SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf</source>
        <translation>PNG image (*.png)|*.png|SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>It is a named pipe, not a regular file</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>It is a device, not a regular file</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>It is a socket, not a regular file</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>It is not a regular file</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>The file is read-only</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Cannot read file %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says what could not be read (&quot;Cannot read file NAME&quot;), %2 why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot read the text</source>
        <translation>Cannot read the text</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Cannot create file %1: %2</translation>
    </message>
    <message>
        <source>it is UTF-16 text; save it as UTF-8 to load it</source>
        <translation>it is UTF-16 text; save it as UTF-8 to load it</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 bytes</source>
        <translation>line %1 is longer than %2 bytes</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>the chart could not be drawn</translation>
    </message>
    <message>
        <source>the name must end in .png, .svg or .pdf</source>
        <translation>the name must end in .png, .svg or .pdf</translation>
    </message>
</context>
<context>
    <name>FitReport</name>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>%1 at x = %2</source>
        <translation>%1 at x = %2</translation>
    </message>
    <message>
        <source>the solve is consistent: every jump at the inner knots, every error at the points and the curvature at both ends are within 1e-9 of the data&apos;s scale</source>
        <translation>the solve is consistent: every jump at the inner knots, every error at the points and the curvature at both ends are within 1e-9 of the data&apos;s scale</translation>
    </message>
    <message>
        <source>the solve is not consistent: jumps at the inner knots, errors at the points or the curvature at the ends exceed 1e-9 of the data&apos;s scale; the data are near the limits of the arithmetic</source>
        <translation>the solve is not consistent: jumps at the inner knots, errors at the points or the curvature at the ends exceed 1e-9 of the data&apos;s scale; the data are near the limits of the arithmetic</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>least-squares polynomial of degree %1</source>
        <translation>least-squares polynomial of degree %1</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Residual sum of squares</source>
        <translation>Residual sum of squares</translation>
    </message>
    <message>
        <source>RMS residual</source>
        <translation>RMS residual</translation>
    </message>
    <message>
        <source>Largest |residual|</source>
        <translation>Largest |residual|</translation>
    </message>
    <message>
        <source>Residual standard deviation</source>
        <translation>Residual standard deviation</translation>
    </message>
    <message>
        <source>R²</source>
        <translation>R²</translation>
    </message>
    <message>
        <source>Adjusted R²</source>
        <translation>Adjusted R²</translation>
    </message>
    <message>
        <source>Condition of the scaled normal matrix (1-norm)</source>
        <translation>Condition of the scaled normal matrix (1-norm)</translation>
    </message>
    <message>
        <source>Fewest correct digits</source>
        <translation>Fewest correct digits</translation>
    </message>
    <message>
        <source>%1 of 15, in %2</source>
        <translation>%1 of 15, in %2</translation>
    </message>
    <message>
        <source>value</source>
        <translation>value</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>standard error</translation>
    </message>
    <message>
        <source>correct digits</source>
        <translation>correct digits</translation>
    </message>
    <message>
        <source>%1 (not vouched for)</source>
        <translation>%1 (not vouched for)</translation>
    </message>
    <message>
        <source>n/a (no inner knot)</source>
        <translation>n/a (no inner knot)</translation>
    </message>
    <message>
        <source>natural cubic spline</source>
        <translation>natural cubic spline</translation>
    </message>
    <message>
        <source>Largest jump of S</source>
        <translation>Largest jump of S</translation>
    </message>
    <message>
        <source>Largest jump of S&apos;</source>
        <translation>Largest jump of S&apos;</translation>
    </message>
    <message>
        <source>Largest jump of S&apos;&apos;</source>
        <translation>Largest jump of S&apos;&apos;</translation>
    </message>
    <message>
        <source>Largest |S(x) - y|</source>
        <translation>Largest |S(x) - y|</translation>
    </message>
    <message>
        <source>Largest |S&apos;&apos;| at the ends</source>
        <translation>Largest |S&apos;&apos;| at the ends</translation>
    </message>
    <message>
        <source>Value scale: max |y|</source>
        <translation>Value scale: max |y|</translation>
    </message>
    <message>
        <source>Slope scale: max |y| / shortest interval</source>
        <translation>Slope scale: max |y| / shortest interval</translation>
    </message>
    <message>
        <source>Curvature scale: max |y| / shortest interval²</source>
        <translation>Curvature scale: max |y| / shortest interval²</translation>
    </message>
    <message>
        <source>Consistent</source>
        <translation>Consistent</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>jump of S</source>
        <translation>jump of S</translation>
    </message>
    <message>
        <source>jump of S&apos;</source>
        <translation>jump of S&apos;</translation>
    </message>
    <message>
        <source>jump of S&apos;&apos;</source>
        <translation>jump of S&apos;&apos;</translation>
    </message>
    <message>
        <source>no fit to report: %1</source>
        <translation>no fit to report: %1</translation>
    </message>
    <message>
        <source>a lower degree keeps more digits</source>
        <translation>a lower degree keeps more digits</translation>
    </message>
    <message>
        <source>the size of x costs them, so x values moved nearer 0 (for example by subtracting their mean) keep more</source>
        <translation>the size of x costs them, so x values moved nearer 0 (for example by subtracting their mean) keep more</translation>
    </message>
    <message>
        <source>x values moved nearer 0 (for example by subtracting their mean) and a lower degree keep more</source>
        <translation>x values moved nearer 0 (for example by subtracting their mean) and a lower degree keep more</translation>
    </message>
    <message>
        <source>above 1E19</source>
        <translation>above 1E19</translation>
    </message>
    <message>
        <source>every coefficient has at least 1 correct significant digit; the weakest is %1</source>
        <translation>every coefficient has at least 1 correct significant digit; the weakest is %1</translation>
    </message>
    <message>
        <source>every coefficient has at least %1 correct significant digits; the weakest is %2</source>
        <translation>every coefficient has at least %1 correct significant digits; the weakest is %2</translation>
    </message>
    <message>
        <source>%1 has no correct significant digit</source>
        <translation>%1 has no correct significant digit</translation>
    </message>
    <message>
        <source>%1 have no correct significant digit</source>
        <translation>%1 have no correct significant digit</translation>
    </message>
    <message>
        <source>for %1 the error estimate itself cannot be trusted at this condition, so no digit is claimed</source>
        <translation>for %1 the error estimate itself cannot be trusted at this condition, so no digit is claimed</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>coefficient</source>
        <translation>coefficient</translation>
    </message>
    <message>
        <source>point</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Fit Report</source>
        <translation>Fit Report</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>blank</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>comment</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Import Points</source>
        <translation>Import Points</translation>
    </message>
    <message>
        <source>&amp;x from column</source>
        <translation>&amp;x from column</translation>
    </message>
    <message>
        <source>&amp;y from column</source>
        <translation>&amp;y from column</translation>
    </message>
    <message>
        <source>(%1) %2</source>
        <translation>(%1) %2</translation>
    </message>
    <message>
        <source>The first %1 data rows are shown; the rest follow them.</source>
        <translation>The first %1 data rows are shown; the rest follow them.</translation>
    </message>
    <message>
        <source>All %1 data rows are shown.</source>
        <translation>All %1 data rows are shown.</translation>
    </message>
</context>
<context>
    <name>LastRun</name>
    <message>
        <source>no points are loaded</source>
        <translation>no points are loaded</translation>
    </message>
    <message>
        <source>the points are being loaded</source>
        <translation>the points are being loaded</translation>
    </message>
    <message>
        <source>the file holds no points</source>
        <translation>the file holds no points</translation>
    </message>
    <message>
        <source>the last load failed: %1</source>
        <translation>the last load failed: %1</translation>
    </message>
    <message>
        <source>the last Run was refused: %1</source>
        <translation>the last Run was refused: %1</translation>
    </message>
    <message>
        <source>the last Run ended with an error: %1; the points were loaded while %2 was chosen, so the spline&apos;s equations were never set up: load the file again with %3 chosen</source>
        <translation>the last Run ended with an error: %1; the points were loaded while %2 was chosen, so the spline&apos;s equations were never set up: load the file again with %3 chosen</translation>
    </message>
    <message>
        <source>the last Run ended with an error: %1</source>
        <translation>the last Run ended with an error: %1</translation>
    </message>
    <message>
        <source>no Run yet</source>
        <translation>no Run yet</translation>
    </message>
    <message>
        <source>no Run since the points were loaded</source>
        <translation>no Run since the points were loaded</translation>
    </message>
    <message>
        <source>the last Run ended with an error: %1; x = %2 repeats: a spline needs distinct x values</source>
        <translation>the last Run ended with an error: %1; x = %2 repeats: a spline needs distinct x values</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Adds the last item to a list: &quot;a1, a4&quot; and &quot;a5&quot; give &quot;a1, a4 and a5&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Adds an item that is not the last to a list: &quot;a1&quot; and &quot;a4&quot; give &quot;a1, a4&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>資料點不可超過 200 個！！</source>
        <translation>At most 200 points can be loaded.</translation>
    </message>
    <message>
        <source>x值重複出現！！</source>
        <translation>An x value occurs more than once.</translation>
    </message>
    <message>
        <source>三次樣條最多只能有 51 個資料點！！</source>
        <translation>A cubic spline takes at most 51 points.</translation>
    </message>
    <message>
        <source>三次樣條至少需要 2 個資料點！！</source>
        <translation>A cubic spline needs at least 2 points.</translation>
    </message>
    <message>
        <source>請輸入次方項！！</source>
        <translation>Please enter the degree.</translation>
    </message>
    <message>
        <source>次方項必須介於 0 到 199 之間！！</source>
        <translation>The degree must be between 0 and 199.</translation>
    </message>
    <message>
        <source>次方項必須小於不同 x 值的個數！！</source>
        <translation>The degree must be less than the number of distinct x values.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>The clipboard holds no text</source>
        <translation>The clipboard holds no text</translation>
    </message>
    <message>
        <source>(clipboard)</source>
        <translation>(clipboard)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>OLS Method</source>
        <translation>OLS Method</translation>
    </message>
    <message>
        <source>Cublic Spline</source>
        <translation>Cubic Spline</translation>
    </message>
    <message>
        <source>Input Page</source>
        <translation>Input Page</translation>
    </message>
    <message>
        <source>Fopen:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>X ^ t</source>
        <translation>Degree</translation>
    </message>
    <message>
        <source>Cublic</source>
        <translation>Spline</translation>
    </message>
    <message>
        <source>OLS </source>
        <translation>OLS</translation>
    </message>
    <message>
        <source>Range of  X </source>
        <translation>Range of x</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Interpolatory</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Result_C</source>
        <translation>Spline</translation>
    </message>
    <message>
        <source>Result_O</source>
        <translation>OLS</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Output Table</source>
        <translation>Output Table</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>OLS</source>
        <translation>OLS</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>curvefit</translation>
    </message>
    <message>
        <source>Fit Report...</source>
        <translation>Fit Report...</translation>
    </message>
    <message>
        <source>Chart...</source>
        <translation>Chart...</translation>
    </message>
    <message>
        <source>Paste Points</source>
        <translation>Paste Points</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
</context>
<context>
    <name>TImage</name>
    <message>
        <source>Save Picture As...</source>
        <translation>Save Picture As...</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copy Picture</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Save Table As...</source>
        <translation>Save Table As...</translation>
    </message>
</context>
</TS>
