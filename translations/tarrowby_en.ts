<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>/pdf 之后缺少输出的 PDF 文件名</source>
        <translation>The output PDF file name is missing after /pdf</translation>
    </message>
    <message>
        <source>未知的开关：%1</source>
        <translation>Unknown switch: %1</translation>
    </message>
    <message>
        <source>没有显示器，无法打开窗口；/pc 和 /pdf 不需要显示器</source>
        <translation>No display, so no window can open; /pc and /pdf need no display</translation>
    </message>
    <message>
        <source>%1 只能给一次</source>
        <translation>%1 may be given only once</translation>
    </message>
    <message>
        <source>%1 之后缺少它的值</source>
        <translation>%1 must be followed by its value</translation>
    </message>
    <message>
        <source>/start 之后应为从 1 起的整数，而不是“%1”</source>
        <translation>/start must be followed by a whole number from 1 up, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>未知的纸张“%1”；可用的纸张：%2</source>
        <translation>Unknown paper &quot;%1&quot;; the papers are: %2</translation>
    </message>
    <message>
        <source>/dpi 之后应为 %1 到 %2 之间的整数，而不是“%3”</source>
        <translation>/dpi must be followed by a whole number from %1 to %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>/calibrated 只用于 /pdf</source>
        <translation>/calibrated is only for /pdf</translation>
    </message>
    <message>
        <source>%1 只用于 /pdf 和 /verify</source>
        <translation>%1 is only for /pdf and /verify</translation>
    </message>
    <message>
        <source>多余的参数：%1</source>
        <translation>One argument too many: %1</translation>
    </message>
    <message>
        <source>开关 %1 不能用在这里</source>
        <translation>The switch %1 cannot stand here</translation>
    </message>
    <message>
        <source>这次运行没有打印机。
</source>
        <translation>This run has no printer.
</translation>
    </message>
    <message>
        <source>这次运行用打印机 %1。
</source>
        <translation>This run prints on %1.
</translation>
    </message>
    <message>
        <source>/sheet 之后缺少标签纸的型号</source>
        <translation>/sheet must be followed by the label sheet&apos;s part number</translation>
    </message>
    <message>
        <source>%1 只用于 /pc、/pdf 和 /verify</source>
        <translation>%1 is only for /pc, /pdf and /verify</translation>
    </message>
    <message>
        <source>用法：
  tarrowby [列表文件]                           打开窗口；列表文件存在时载入它
  tarrowby 列表文件 /p                          先经打印对话框打印，再打开窗口
  tarrowby 列表文件 /pc [排版.Txm]              在默认打印机上打印全部页面，不开窗口
  tarrowby 列表文件 /pdf 输出.pdf [排版.Txm]    把全部页面写入 PDF 文件，不开窗口
  tarrowby 列表文件 /verify [排版.Txm]          逐个校验条形码并报告，不打印
  （在 /pc 或 /pdf 的参数之后加 /verify：先校验，有条形码不合格就不打印也不写文件）
  /start N     （用于 /pc、/pdf、/verify）第一页从第 N 个区块开始，前面的留空
  /calibrated  （用于 /pdf）按打印机校准的偏移写 PDF 文件
  /paper 纸张  （用于 /pdf、/verify）在这种纸上排版：%1；整张纸都是页面，
               有打印机时留出它的页边距
  /dpi N       （用于 /pdf、/verify）按 N 点每英寸排版（%2 到 %3）
  /sheet 型号  （用于 /pc、/pdf、/verify）这次用这种标签纸排版：型号（L7160）、
               品牌和型号（&quot;Avery 5160&quot;）或内置标签纸的名称；条形码的设置取自
               排版；/pdf 和 /verify 用它的纸张，除非 /paper 另行指定；型号不认识
               或对应不止一种标签纸时是用法错误，并列出可能的标签纸
  tarrowby --help | -h                          显示本说明
  tarrowby --version                            显示程序名称和版本

例如：
  tarrowby codes.txt
  tarrowby codes.txt /p
  tarrowby codes.txt /pc
  tarrowby codes.txt /pc labels.Txm /verify
  tarrowby codes.txt /pdf codes.pdf labels.Txm
  tarrowby codes.txt /pdf codes.pdf labels.Txm /paper A4 /dpi 600
  tarrowby codes.txt /verify labels.Txm
  tarrowby codes.txt /pdf codes.pdf labels.Txm /sheet L7160
  tarrowby codes.txt /pdf codes.pdf labels.Txm /verify

开关不区分大小写；以 / 或 - 开头而不再含 / 的参数都是开关，其余的是文件名，
多余的参数和不认识的开关都是用法错误。/pc、/pdf 和 /verify 不需要显示器，
也从不写 APP.INI；它们的列表文件必须存在且可读，排版文件不给出时用窗口记住的排版。
列表文件写作 - 时读标准输入。
以 .csv 或 .tsv 结尾的列表是表格（逗号或分号分隔，或制表符分隔；引号按 RFC 4180）；
排版的 Table 键（CSV、TSV 或 None）可以改变这一点，标准输入只有这样才是表格。
表格的第一行是列名（TableHeader=0 时没有）；CodeColumn、QuantityColumn 和
Caption1 到 Caption3 按列名或从 1 起的列号取值，模板写作 {名称}、{3}，{{ 和 }} 是花括号。
打印或写文件之前检查每一行，把所有问题连同行号、列号和值写在标准错误上；
缺少列、数量无效或引号没有结束时什么也不写，退出状态为 1。
/pdf 和 /verify 用默认打印机的纸张、页边距和分辨率；没有打印机时，排版指定了标签纸
就用那种纸，否则用 100 × 150 毫米的页面；没有打印机而有纸张时按 %4 dpi 排版。
/pc 和 /p 需要已安装的打印机。
列表只能是普通文件（或标准输入），最大 %5 字节；
文件末尾的空行不算条码，其他空行印作没有文字的条码并给出警告。
列表的编码：有字节顺序标记时按标记（UTF-8 或 UTF-16）；没有标记而每隔一个
字节为零时是 UTF-16；否则按 UTF-8 读，不是 UTF-8 的字节少于 1% 的行时，
这些字节读作 U+FFFD 并报告行号；更多时整个文件按 GB18030 读。
PDF 文件不能是列表、排版文件或 APP.INI 本身，也不写入别人可写的
文件夹里的管道或设备。

打印机：窗口、/p、/pc、/pdf 和 /verify 都用 lp 所用的打印机（环境变量 LPDEST、
PRINTER，用户的 lpoptions，系统的默认打印机），按它的驱动程序的分辨率、纸张和
方向排版。原始队列不说明分辨率和纸张，请为它设定，例如：
  lpoptions -p 打印机 -o printer-resolution=203dpi -o media=Letter

退出状态：
  0  完成
  1  出错（消息写在标准错误上）
  2  命令行用法错误
  3  校验失败
  4  列表是空的，没有可打印的页面
  5  已打印或写好 PDF，但有条形码无法绘制（只印出文字，列在标准错误上）；
     加 /verify 时这样的列表什么也不打印，退出状态为 3
</source>
        <translation>Usage:
  tarrowby [list file]                        open the window; load the list file if it exists
  tarrowby LIST /p                            print through the print dialog, then open the window
  tarrowby LIST /pc [LAYOUT.Txm]              print every page on the default printer, no window
  tarrowby LIST /pdf OUT.pdf [LAYOUT.Txm]     write every page to a PDF file, no window
  tarrowby LIST /verify [LAYOUT.Txm]          verify every barcode and report, do not print
  (/verify after the arguments of /pc or /pdf: verify first; if a barcode fails, neither print nor write)
  /start N     (for /pc, /pdf, /verify) the first page starts at block N, the ones before stay empty
  /calibrated  (for /pdf) write the PDF file shifted by the printer calibration
  /paper NAME  (for /pdf, /verify) lay out on this paper: %1; the whole sheet is the page,
               less the printer&apos;s margins when there is a printer
  /dpi N       (for /pdf, /verify) lay out at N dots per inch (%2 to %3)
  /sheet PART  (for /pc, /pdf, /verify) lay out on this label sheet for the run: its part number (L7160),
               brand and part number (&quot;Avery 5160&quot;) or a built-in sheet&apos;s name; the barcode
               settings come from the layout; /pdf and /verify use its paper unless /paper names another;
               a part number that is unknown or names more than one sheet is a usage error that lists them
  tarrowby --help | -h                        show this text
  tarrowby --version                          show the program name and version

Examples:
  tarrowby codes.txt
  tarrowby codes.txt /p
  tarrowby codes.txt /pc
  tarrowby codes.txt /pc labels.Txm /verify
  tarrowby codes.txt /pdf codes.pdf labels.Txm
  tarrowby codes.txt /pdf codes.pdf labels.Txm /paper A4 /dpi 600
  tarrowby codes.txt /verify labels.Txm
  tarrowby codes.txt /pdf codes.pdf labels.Txm /sheet L7160
  tarrowby codes.txt /pdf codes.pdf labels.Txm /verify

Switches ignore case; an argument that starts with / or - and holds no other / is a switch,
any other is a file name; an argument too many and an unknown switch are usage errors.
/pc, /pdf and /verify need no display and never write APP.INI; their list file must exist
and be readable; without a layout file they use the layout the window keeps.
A list file given as - reads standard input.
A list whose name ends in .csv or .tsv is a table (separated by commas or semicolons, or by tabs;
quoted as RFC 4180 has it); the layout&apos;s key Table (CSV, TSV or None) changes that, and only
so is standard input a table. The first row of a table names its columns (none with
TableHeader=0); CodeColumn, QuantityColumn and Caption1 to Caption3 name columns by name or by
number from 1, in templates as {Name} or {3}, with {{ and }} for braces.
Every row is checked before anything is printed or written, and every problem is written on
standard error with its line, column and value; a missing column, a bad quantity or an
unterminated quote writes nothing, exit status 1.
/pdf and /verify use the default printer&apos;s paper, margins and resolution; without a printer,
a layout that names a label sheet is laid out on that sheet&apos;s paper, any other on a page of
100 x 150 mm; without a printer a paper is laid out at %4 dpi.
/pc and /p need an installed printer.
A list must be a regular file (or standard input) of at most %5 bytes;
blank lines at the end of a list are no codes, any other blank line prints as a code
without text and is warned about.
The list&apos;s encoding: after a byte order mark, the mark&apos;s (UTF-8 or UTF-16); without
a mark, UTF-16 when every other byte is zero; otherwise UTF-8, where bytes that are
not UTF-8 read as U+FFFD and their lines are told, as long as they stand on fewer than
1 % of the lines; with more, the whole file is read as GB18030.
The PDF file may not be the list, the layout file or APP.INI itself, and is never
written into a pipe or a device in a folder that others may write into.

Printer: the window, /p, /pc, /pdf and /verify all take the printer lp uses (the LPDEST
and PRINTER environment variables, the user&apos;s lpoptions, the system&apos;s default printer)
and lay out at its driver&apos;s resolution, paper and orientation. A raw queue says neither
resolution nor paper; set them for it, for example:
  lpoptions -p PRINTER -o printer-resolution=203dpi -o media=Letter

Exit status:
  0  done
  1  error (the message is on standard error)
  2  command line usage error
  3  verification failed
  4  the list is empty, no pages to print
  5  printed or written, but some barcodes could not be drawn (only their text
     is printed; they are listed on standard error); with /verify such a list
     prints nothing and the status is 3
</translation>
    </message>
</context>
<context>
    <name>Compose</name>
    <message>
        <source>打印条形码</source>
        <translation>Print barcodes</translation>
    </message>
    <message>
        <source>正在输出条形码，请稍候……</source>
        <translation>Writing the barcodes, please wait...</translation>
    </message>
    <message>
        <source>正在校验条形码，请稍候……</source>
        <translation>Verifying the barcodes, please wait...</translation>
    </message>
    <message>
        <source>正在打印条形码，请稍候……</source>
        <translation>Printing the barcodes, please wait...</translation>
    </message>
</context>
<context>
    <name>FileErrorReason</name>
    <message>
        <source>磁盘已满</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>没有写入的权限</source>
        <translation>No permission to write</translation>
    </message>
    <message>
        <source>文件系统是只读的</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>It is a folder, not a file</translation>
    </message>
    <message>
        <source>没有这个文件夹</source>
        <translation>No such folder</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>文件超出了允许的大小</source>
        <translation>The file exceeds the size allowed</translation>
    </message>
    <message>
        <source>没有进入这个文件夹的权限</source>
        <translation>No permission to enter the folder</translation>
    </message>
    <message>
        <source>没有这个文件</source>
        <translation>No such file</translation>
    </message>
    <message>
        <source>没有读取这个文件的权限</source>
        <translation>No permission to read the file</translation>
    </message>
    <message>
        <source>磁盘已满或写入时出错</source>
        <translation>The disk is full, or writing failed</translation>
    </message>
    <message>
        <source>没有给出文件名</source>
        <translation>No file name is given</translation>
    </message>
</context>
<context>
    <name>HeadlessRun</name>
    <message>
        <source>条形码列表是空的，没有可打印的页面</source>
        <translation>The barcode list is empty; there are no pages to print</translation>
    </message>
    <message>
        <source>已完成，但有 %1 个条形码无法绘制</source>
        <translation>Done, but %1 barcodes could not be drawn</translation>
    </message>
    <message>
        <source>%2 个条形码中有 %1 个校验通过</source>
        <translation>%1 of %2 symbols verified</translation>
    </message>
    <message>
        <source>没有安装打印机，无法打印；/pdf 不需要打印机</source>
        <translation>No printer is installed, so nothing can be printed; /pdf needs no printer</translation>
    </message>
    <message>
        <source>没有型号为“%1”的标签纸</source>
        <translation>No label sheet has the part number &quot;%1&quot;</translation>
    </message>
    <message>
        <source>没有型号为“%1”的标签纸；相近的有：</source>
        <translation>No label sheet has the part number &quot;%1&quot;; close ones are:</translation>
    </message>
    <message>
        <source>“%1”对应不止一种标签纸，请写明品牌和型号：</source>
        <translation>&quot;%1&quot; names more than one label sheet; give the brand and the part number:</translation>
    </message>
</context>
<context>
    <name>LabelSheets</name>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>LayoutField</name>
    <message>
        <source>宽</source>
        <translation>block width</translation>
    </message>
    <message>
        <source>高</source>
        <translation>block height</translation>
    </message>
    <message>
        <source>宽边距</source>
        <translation>horizontal margin</translation>
    </message>
    <message>
        <source>高边距</source>
        <translation>vertical margin</translation>
    </message>
    <message>
        <source>宽间距</source>
        <translation>horizontal gap</translation>
    </message>
    <message>
        <source>高间距</source>
        <translation>vertical gap</translation>
    </message>
    <message>
        <source>列数</source>
        <translation>columns</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>个数</source>
        <translation>copies per block</translation>
    </message>
    <message>
        <source>文本间距</source>
        <translation>text gap</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>font size</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>bar height</translation>
    </message>
</context>
<context>
    <name>LostLabels</name>
    <message>
        <source>第 %1 列</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1的标签超出了打印机的可打印区域</source>
        <translation>Labels in %1 lie outside the printable area of the printer</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>要打印的条码总数超出了 2147483647 个</source>
        <translation>More than 2147483647 barcodes to print</translation>
    </message>
    <message>
        <source>从第 %1 个开始不在一页的 %2 个区块之内</source>
        <translation>Starting at block %1 lies outside the %2 blocks of a page</translation>
    </message>
    <message>
        <source>高与高间距之和为 0，无法自动计算每页的行数</source>
        <translation>Height plus vertical gap is 0, so the rows per page cannot be counted automatically</translation>
    </message>
    <message>
        <source>宽与宽间距之和为 0，无法自动计算每页的列数</source>
        <translation>Width plus horizontal gap is 0, so the columns per page cannot be counted automatically</translation>
    </message>
    <message>
        <source>每页排不下一行打印区块，请检查行数、高、高边距和高间距</source>
        <translation>Not one row of blocks fits on a page; check the rows, height, vertical margin and vertical gap</translation>
    </message>
    <message>
        <source>每页排不下一列打印区块，请检查列数、宽、宽边距和宽间距</source>
        <translation>Not one column of blocks fits on a page; check the columns, width, horizontal margin and horizontal gap</translation>
    </message>
    <message>
        <source>同一区块内的条码个数至少为 1</source>
        <translation>A block must hold at least 1 barcode</translation>
    </message>
    <message>
        <source>打印区块超出了可以排版的范围，请检查版面的尺寸</source>
        <translation>The blocks reach beyond the area that can be laid out; check the sizes of the layout</translation>
    </message>
    <message>
        <source>第 %1 行的数量“%2”无效，应为 1 到 %3 的整数</source>
        <translation>The quantity &quot;%2&quot; on line %1 is not valid; it must be a whole number from 1 to %3</translation>
    </message>
    <message>
        <source>标签纸数据第 %1 行：应有 10 项，以 | 分隔</source>
        <translation>Label sheet data, line %1: 10 fields separated by | expected</translation>
    </message>
    <message>
        <source>标签纸数据第 %1 行：名称无效</source>
        <translation>Label sheet data, line %1: invalid name</translation>
    </message>
    <message>
        <source>标签纸数据第 %1 行：未知的纸张 %2</source>
        <translation>Label sheet data, line %1: unknown paper %2</translation>
    </message>
    <message>
        <source>标签纸数据第 %1 行：列数和行数应为 1 到 100</source>
        <translation>Label sheet data, line %1: columns and rows must be 1 to 100</translation>
    </message>
    <message>
        <source>标签纸数据第 %1 行：长度无效 %2</source>
        <translation>Label sheet data, line %1: invalid length %2</translation>
    </message>
    <message>
        <source>标签纸数据第 %1 行：标签的尺寸或间距无效</source>
        <translation>Label sheet data, line %1: invalid label size or pitch</translation>
    </message>
    <message>
        <source>标签纸数据第 %1 行：标签超出了纸张</source>
        <translation>Label sheet data, line %1: the labels do not fit on the paper</translation>
    </message>
    <message>
        <source>标签纸数据第 %1 行：名称重复 %2</source>
        <translation>Label sheet data, line %1: name given twice %2</translation>
    </message>
    <message>
        <source>请输入起始条形码</source>
        <translation>Please enter the start barcode</translation>
    </message>
    <message>
        <source>请输入正确的起始位置数</source>
        <translation>Please enter a valid start position</translation>
    </message>
    <message>
        <source>请输入正确的结束位置数</source>
        <translation>Please enter a valid end position</translation>
    </message>
    <message>
        <source>请输入正确的数量</source>
        <translation>Please enter a valid quantity</translation>
    </message>
    <message>
        <source>无法读取 %1：它不是普通文件（而是管道、设备或套接字）</source>
        <translation>Cannot read %1: it is not a regular file (but a pipe, a device or a socket)</translation>
    </message>
    <message>
        <source>无法读取 %1：文件超过了 %2 字节的上限</source>
        <translation>Cannot read %1: the file is larger than the limit of %2 bytes</translation>
    </message>
    <message>
        <source>不能写入 %1：它就是要读取的文件 %2</source>
        <translation>Will not write %1: it is the file %2 that is being read</translation>
    </message>
    <message>
        <source>不能写入 %1：它是别人可以写入的文件夹中的管道或设备</source>
        <translation>Will not write %1: it is a pipe or a device in a folder that others may write into</translation>
    </message>
    <message>
        <source>警告：列表第 %1 行含有不是 UTF-8 的字节，已读作 U+FFFD</source>
        <translation>Warning: line %1 of the list holds bytes that are not UTF-8; they were read as U+FFFD</translation>
    </message>
    <message>
        <source>警告：列表第 %1 行是空行，印作没有文字的条码</source>
        <translation>Warning: line %1 of the list is blank; it prints as a code without text</translation>
    </message>
    <message>
        <source>版面的%1（%2）为 %3，超出了可以排版的范围 %4 到 %5</source>
        <translation>The layout&apos;s %1 (%2) is %3, outside what can be composed: %4 to %5</translation>
    </message>
    <message>
        <source>未知的码制 %1</source>
        <translation>Unknown symbology %1</translation>
    </message>
    <message>
        <source>%1 只能包含数字 0 到 9</source>
        <translation>%1 takes the digits 0 to 9 only</translation>
    </message>
    <message>
        <source>%1 不能编码字符 %2</source>
        <translation>%1 cannot encode the character %2</translation>
    </message>
    <message>
        <source>%1 应为 %2 到 %3 位数字</source>
        <translation>%1 takes %2 to %3 digits</translation>
    </message>
    <message>
        <source>%1 应为 %2 位数字</source>
        <translation>%1 takes %2 digits</translation>
    </message>
    <message>
        <source>%1 的校验位应为 %2，而不是 %3</source>
        <translation>The check digit of this %1 is %2, not %3</translation>
    </message>
    <message>
        <source>%1 的附加码“%2”应为 2 位或 5 位数字</source>
        <translation>The %1 add-on “%2” must have 2 or 5 digits</translation>
    </message>
    <message>
        <source>%1 不能带附加码</source>
        <translation>%1 takes no add-on</translation>
    </message>
    <message>
        <source>%1 的数制位应为 0 或 1，而不是 %2</source>
        <translation>The number system of %1 must be 0 or 1, not %2</translation>
    </message>
    <message>
        <source>内容太长，%1 容纳不下</source>
        <translation>Too long for %1</translation>
    </message>
    <message>
        <source>%1 的校验位错误</source>
        <translation>Wrong check digit in this %1</translation>
    </message>
    <message>
        <source>%1 不能编码这段内容</source>
        <translation>%1 cannot encode this text</translation>
    </message>
    <message>
        <source>%1 的选项无效</source>
        <translation>The options of %1 are not valid</translation>
    </message>
    <message>
        <source>这段内容编码后的 %1 不符合其标准</source>
        <translation>This text would make a %1 symbol that breaks its standard</translation>
    </message>
    <message>
        <source>%1 需要 ECI 才能编码这段内容</source>
        <translation>%1 needs an ECI to encode this text</translation>
    </message>
    <message>
        <source>条码太大，无法绘制</source>
        <translation>The barcode is too large to draw</translation>
    </message>
    <message>
        <source>条码编码失败</source>
        <translation>The barcode could not be encoded</translation>
    </message>
    <message>
        <source>%1 的内容应为带括号应用标识符的 GS1 元素串，如 (01)09501101530003</source>
        <translation>%1 takes GS1 element strings with each application identifier in parentheses, such as (01)09501101530003</translation>
    </message>
    <message>
        <source>%1：应用标识符 (%2) 应为括号内的 2 到 4 位数字</source>
        <translation>%1: the application identifier (%2) must be 2 to 4 digits in parentheses</translation>
    </message>
    <message>
        <source>%1：未知的应用标识符 (%2)</source>
        <translation>%1: unknown application identifier (%2)</translation>
    </message>
    <message>
        <source>%1：应用标识符 (%2) 的数据应为 %3 个字符</source>
        <translation>%1: the data of application identifier (%2) must have %3 characters</translation>
    </message>
    <message>
        <source>%1：应用标识符 (%2) 的数据应为 %3 到 %4 个字符</source>
        <translation>%1: the data of application identifier (%2) must have %3 to %4 characters</translation>
    </message>
    <message>
        <source>%1：应用标识符 (%2) 的数据只能包含数字 0 到 9</source>
        <translation>%1: the data of application identifier (%2) takes the digits 0 to 9 only</translation>
    </message>
    <message>
        <source>%1：应用标识符 (%2) 的数据不能包含字符 %3</source>
        <translation>%1: the data of application identifier (%2) cannot hold the character %3</translation>
    </message>
    <message>
        <source>%1：应用标识符 (%2) 的校验位应为 %3，而不是 %4</source>
        <translation>%1: the check digit of application identifier (%2) is %3, not %4</translation>
    </message>
    <message>
        <source>%1：应用标识符 (%2) 的日期 %3 无效，应为 YYMMDD</source>
        <translation>%1: the date %3 of application identifier (%2) is not a valid YYMMDD</translation>
    </message>
    <message>
        <source>%1：应用标识符 (%2) 的日期时间 %3 无效</source>
        <translation>%1: the date and time %3 of application identifier (%2) are not valid</translation>
    </message>
    <message>
        <source>%1：应用标识符 (%2) 的数据不能包含空格</source>
        <translation>%1: the data of application identifier (%2) cannot hold a space</translation>
    </message>
    <message>
        <source>标签模板文件 %1 第 %2 行无法读取（%3），已跳过此文件</source>
        <translation>Label template file %1, line %2: cannot be read (%3); the file is skipped</translation>
    </message>
    <message>
        <source>标签模板文件 %1：%2 的尺寸无效，已跳过</source>
        <translation>Label template file %1: %2 has invalid dimensions and is skipped</translation>
    </message>
    <message>
        <source>标签模板 %1 所指的 %2 不存在，已跳过</source>
        <translation>Label template %1 names %2, which does not exist; it is skipped</translation>
    </message>
    <message>
        <source>%1&#x3000;%2&#x3000;每张 %3 个</source>
        <translation>%1 · %2 · %3 per sheet</translation>
    </message>
    <message>
        <source>模块宽度从 %1 点（%2 dpi，%3 毫米）变为 %4 点（%5 dpi，%6 毫米），在纸上的尺寸变化超过 10%</source>
        <translation>The module changes from %1 dots (%2 dpi, %3 mm) to %4 dots (%5 dpi, %6 mm): its size on paper changes by more than 10%</translation>
    </message>
    <message>
        <source>标签互相重叠或超出了纸张，不能存为标签纸</source>
        <translation>The labels overlap or run off the paper: this cannot be saved as a label sheet</translation>
    </message>
    <message>
        <source>%1：应用标识符 (%2) 的日期 %3 无效，应为 YYYYMMDD</source>
        <translation>%1: the date %3 of application identifier (%2) is not a valid YYYYMMDD</translation>
    </message>
    <message>
        <source>引号没有结束：从这里到文件末尾都读作这一格</source>
        <translation>the quote is never closed: everything from here to the end of the file reads as this one cell</translation>
    </message>
    <message>
        <source>这一行没有“%1”这一列</source>
        <translation>this row has no column “%1”</translation>
    </message>
    <message>
        <source>表格中没有“%1”这一列</source>
        <translation>the table has no column “%1”</translation>
    </message>
    <message>
        <source>模板“%1”的花括号不成对；字面的花括号写作 {{ 和 }}</source>
        <translation>the braces of the template “%1” do not pair; write a literal brace as {{ or }}</translation>
    </message>
    <message>
        <source>数量应为 1 到 %1 的整数</source>
        <translation>the quantity must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>警告：条码是空的，印作没有文字的条码</source>
        <translation>Warning: the code is empty; it prints as a code without text</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列（“%3”）：%4</source>
        <translation>Line %1, column %2 (“%3”): %4</translation>
    </message>
    <message>
        <source>第 %1 行（“%2”）：%3</source>
        <translation>Line %1 (“%2”): %3</translation>
    </message>
    <message>
        <source>“%1”：%2</source>
        <translation>“%1”: %2</translation>
    </message>
</context>
<context>
    <name>OutsideLinks</name>
    <message>
        <source>无法打开 %1：没有可用的程序</source>
        <translation>Cannot open %1: no program is available for it</translation>
    </message>
</context>
<context>
    <name>PageMetrics</name>
    <message>
        <source>当前无打印机，需要打印请安装打印机！</source>
        <translation>No printer installed; please install a printer to print!</translation>
    </message>
    <message>
        <source>打印机:[%1] 分辨率:[%2*%3]</source>
        <translation>Printer:[%1] Resolution:[%2*%3]</translation>
    </message>
    <message>
        <source> 打印机未给出分辨率，按 %1 dpi 排版</source>
        <translation> The printer gives no resolution; laid out at %1 dpi</translation>
    </message>
    <message>
        <source>打印机 %1 没有说明它的分辨率或纸张，按 %2 dpi 和 %3 × %4 mm 的纸张排版。请按打印机的实际情况设定，例如：
  lpoptions -p %1 -o printer-resolution=%2dpi -o media=%5</source>
        <translation>The printer %1 does not say its resolution or paper; the page is laid out at %2 dpi on paper of %3 × %4 mm. Set what the printer really has, for example:
  lpoptions -p %1 -o printer-resolution=%2dpi -o media=%5</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>页面的尺寸或分辨率无效，无法写出 PDF 文件</source>
        <translation>The page size or resolution is not valid; the PDF file cannot be written</translation>
    </message>
    <message>
        <source>打印机校准页</source>
        <translation>Printer calibration page</translation>
    </message>
    <message>
        <source>所选的打印机无效</source>
        <translation>Printer selected is not valid</translation>
    </message>
    <message>
        <source>打印作业无法交给打印机 %1</source>
        <translation>The print job could not be handed to the printer %1</translation>
    </message>
</context>
<context>
    <name>SheetNamingDialog</name>
    <message>
        <source>另存为标签纸</source>
        <translation>Save as sheet</translation>
    </message>
    <message>
        <source>把当前的打印区块保存为标签纸模板, 以后在标签纸列表中按品牌和型号找到它。gLabels 等读取同一模板库的程序也能使用它。</source>
        <translation>Saves the current print blocks as a label sheet template, to be found in the sheet list by its brand and part number from now on. gLabels and other programs reading the same template database can use it too.</translation>
    </message>
    <message>
        <source>品牌(&amp;B):</source>
        <translation>&amp;Brand:</translation>
    </message>
    <message>
        <source>型号(&amp;P):</source>
        <translation>&amp;Part number:</translation>
    </message>
    <message>
        <source>说明(&amp;D):</source>
        <translation>&amp;Description:</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>取消(&amp;N)</source>
        <translation>Cancel(&amp;N)</translation>
    </message>
</context>
<context>
    <name>TCalibrationDialog</name>
    <message>
        <source>打印机校准</source>
        <translation>Printer calibration</translation>
    </message>
    <message>
        <source> 毫米</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>打印出来的内容偏左多少毫米, 就向右移动多少 (负数向左)</source>
        <translation>As many millimetres as the print lies too far left, move it right (negative moves left)</translation>
    </message>
    <message>
        <source>打印出来的内容偏上多少毫米, 就向下移动多少 (负数向上)</source>
        <translation>As many millimetres as the print lies too high, move it down (negative moves up)</translation>
    </message>
    <message>
        <source>打印机把页面拉长或缩短时的缩放比例, 一般为 100</source>
        <translation>The scale for a printer that stretches or shrinks the page, usually 100</translation>
    </message>
    <message>
        <source>打印校准页</source>
        <translation>Print calibration page</translation>
    </message>
    <message>
        <source>打印机:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>向右移动:</source>
        <translation>Move right:</translation>
    </message>
    <message>
        <source>向下移动:</source>
        <translation>Move down:</translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>校准页每隔 50 毫米印一个十字, 用尺子量出十字到纸边的实际距离, 与标注的距离相减即是要移动的毫米数。</source>
        <translation>The calibration page prints a cross every 50 mm. Measure the actual distance from a cross to the paper edge with a ruler; its difference from the labelled distance is the number of millimetres to move.</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>有 %1 个条码未通过检查，打印出来可能不能用。仍然打印吗？</source>
        <translation>%1 barcodes fail the check; printed, they may not work. Print anyway?</translation>
    </message>
    <message>
        <source>标签纸模板 %1 已经存在。替换它吗？</source>
        <translation>The label sheet template %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>这种标签纸上的条码用模式 %1、高度 %2 点正好填满标签。用它们代替现在的设置吗？</source>
        <translation>On this label sheet, a module of %1 and a height of %2 dots fill the label with the barcode. Use them instead of the current settings?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>条形码列表在读入后已被修改。重新读入文件[%1]会丢失这些修改；保留此列表则不再从该文件读入。</source>
        <translation>The barcode list has been changed since it was read. Reading the file [%1] again loses these changes; keeping this list stops reading it from that file.</translation>
    </message>
    <message>
        <source>保留此列表(&amp;K)</source>
        <translation>&amp;Keep this list</translation>
    </message>
    <message>
        <source>重新读入文件(&amp;R)</source>
        <translation>&amp;Read the file again</translation>
    </message>
    <message>
        <source>条形码列表尚未导出。导入文件会替换它。先导出吗？</source>
        <translation>The barcode list has not been exported. Importing a file replaces it. Export it first?</translation>
    </message>
    <message>
        <source>条形码列表尚未导出，关闭窗口后会丢失。先导出吗？</source>
        <translation>The barcode list has not been exported and is lost when the window closes. Export it first?</translation>
    </message>
    <message>
        <source>导出(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>放弃此列表(&amp;D)</source>
        <translation>&amp;Discard this list</translation>
    </message>
</context>
<context>
    <name>TFailureList</name>
    <message>
        <source>行</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>页</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>未通过检查的条码</source>
        <translation>Barcodes that fail the check</translation>
    </message>
</context>
<context>
    <name>TForm_UnitConvert</name>
    <message>
        <source>数值转换</source>
        <translation>Value conversion</translation>
    </message>
    <message>
        <source>分辨率(点/英寸):</source>
        <translation>Resolution (dots/inch):</translation>
    </message>
    <message>
        <source>数值:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>毫米(&amp;MM)</source>
        <translation>&amp;Millimetres</translation>
    </message>
    <message>
        <source>厘米(&amp;CM)</source>
        <translation>&amp;Centimetres</translation>
    </message>
    <message>
        <source>英寸(&amp;INCH)</source>
        <translation>&amp;Inches</translation>
    </message>
    <message>
        <source>点(象素).</source>
        <translation>dots (pixels).</translation>
    </message>
    <message>
        <source>确定(&amp;Y)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;N)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TGeneratorPanel</name>
    <message>
        <source>产生规律</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>产生(&amp;P)</source>
        <translation>&amp;Produce</translation>
    </message>
    <message>
        <source>清空(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>起始条码(&amp;S):</source>
        <translation>&amp;Start barcode:</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>位至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>位.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>产生数量:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>递增</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>递减</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>不变</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>递增区间[右→左]:</source>
        <translation>Counting range [right→left]:</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>如何使用</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>如何使用.htm</source>
        <comment>file name of the help page</comment>
        <translation>how-to-use.htm</translation>
    </message>
</context>
<context>
    <name>TLayoutPanel</name>
    <message>
        <source>%1：&apos;%2&apos; 超出了可以输入的范围</source>
        <translation>%1: &apos;%2&apos; is out of the range that can be entered</translation>
    </message>
    <message>
        <source>打印区块</source>
        <translation>Print blocks</translation>
    </message>
    <message>
        <source>条码样式</source>
        <translation>Barcode style</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>每个打印区块的宽度</source>
        <translation>The width of each print block</translation>
    </message>
    <message>
        <source>宽边距:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>水平页边距</source>
        <translation>The left page margin, up to the first block</translation>
    </message>
    <message>
        <source>宽间距:</source>
        <translation>Col. gap:</translation>
    </message>
    <message>
        <source>打印区块与区块之间的间隔</source>
        <translation>The gap between print blocks</translation>
    </message>
    <message>
        <source>列数:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>水平方向排放的区块个数, 0 为自动排放</source>
        <translation>Blocks across the page, 0 for as many as fit</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>打印区块的高度</source>
        <translation>The height of a print block</translation>
    </message>
    <message>
        <source>高边距:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>竖直页边距</source>
        <translation>The top page margin, down to the first block</translation>
    </message>
    <message>
        <source>高间距:</source>
        <translation>Row gap:</translation>
    </message>
    <message>
        <source>打印区块与区块之间的竖直间隔</source>
        <translation>The vertical gap between print blocks</translation>
    </message>
    <message>
        <source>行数:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>竖直方向每页排放的区块个数, 0 为自动排放</source>
        <translation>Blocks down each page, 0 for as many as fit</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>选择条形码型号</source>
        <translation>Choose the barcode symbology</translation>
    </message>
    <message>
        <source>模式:</source>
        <translation>Module:</translation>
    </message>
    <message>
        <source>条形码的大小与规格</source>
        <translation>The size of the barcode</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Bar height:</translation>
    </message>
    <message>
        <source>条形码竖直方向的高度</source>
        <translation>The height of the barcode</translation>
    </message>
    <message>
        <source>个数:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>同一区块内打印相同条码的个数</source>
        <translation>How many times the same barcode prints in one block</translation>
    </message>
    <message>
        <source>纠错:</source>
        <translation>EC level:</translation>
    </message>
    <message>
        <source>QR码的纠错等级</source>
        <translation>The error correction level of the QR code</translation>
    </message>
    <message>
        <source>形状:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>Data Matrix 的形状</source>
        <translation>The shape of the Data Matrix</translation>
    </message>
    <message>
        <source>正方形</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>长方形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>文本字体:</source>
        <translation>Text font:</translation>
    </message>
    <message>
        <source>修饰符与条形号码的字体</source>
        <translation>The font of the affixes and the barcode number</translation>
    </message>
    <message>
        <source>尺寸:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>字体的大小</source>
        <translation>The size of the font</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>左修饰符:</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>条形号码左边的修饰字符</source>
        <translation>Characters left of the barcode number</translation>
    </message>
    <message>
        <source>右修饰符:</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>条形号码右边的修饰字符</source>
        <translation>Characters right of the barcode number</translation>
    </message>
    <message>
        <source>标签纸:</source>
        <translation>Label sheet:</translation>
    </message>
    <message>
        <source>从第</source>
        <translation>Start at block</translation>
    </message>
    <message>
        <source>第一页从第几个区块开始打印, 跳过标签纸上已用掉的标签; 打印后回到 1</source>
        <translation>The block the first page starts at, skipping labels already used on the sheet; back to 1 after printing</translation>
    </message>
    <message>
        <source>个开始</source>
        <translation>(first page)</translation>
    </message>
    <message>
        <source>按数量</source>
        <translation>Quantities</translation>
    </message>
    <message>
        <source>列表中的一行 &quot;条码&lt;Tab&gt;数量&quot; 打印数量个相同的条码</source>
        <translation>A list line &quot;barcode&lt;Tab&gt;quantity&quot; prints the barcode quantity times</translation>
    </message>
    <message>
        <source>按 %1 绘制</source>
        <translation>drawn as %1</translation>
    </message>
    <message>
        <source>选择标签纸, 按打印机的分辨率填写打印区块的尺寸; 输入型号、品牌或标签尺寸查找, 例如 L7160、avery 5160、70x37、2.625 x 1</source>
        <translation>Choose a label sheet; the print block sizes are filled in at the printer&apos;s resolution. Type a part number, a brand or a label size to find one, e.g. L7160, avery 5160, 70x37, 2.625 x 1</translation>
    </message>
</context>
<context>
    <name>TListCountPanel</name>
    <message>
        <source>条码：%1  标签：%2</source>
        <translation>Codes: %1  Labels: %2</translation>
    </message>
    <message>
        <source>有误：%1 行</source>
        <translation>Lines in error: %1</translation>
    </message>
</context>
<context>
    <name>TPrinterSetupDialog</name>
    <message>
        <source>%1 × %2 dpi</source>
        <translation>%1 × %2 dpi</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print setup</translation>
    </message>
    <message>
        <source>打印机:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>纸张:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>分辨率:</source>
        <translation>Resolution:</translation>
    </message>
</context>
<context>
    <name>TRowFindingList</name>
    <message>
        <source>列表检查的结果</source>
        <translation>What the list check found</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>TTablePanel</name>
    <message>
        <source>说明行的模板：{列名} 或 {列号} 代入该列的内容</source>
        <translation>The caption line&apos;s template: {column name} or {column number} stands for that column&apos;s cell</translation>
    </message>
    <message>
        <source>说明行%1:</source>
        <translation>Caption %1:</translation>
    </message>
    <message>
        <source>用途</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>不用</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>条码模板：%1</source>
        <translation>Code template: %1</translation>
    </message>
    <message>
        <source>模板</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>上方</source>
        <translation>Above</translation>
    </message>
    <message>
        <source>下方</source>
        <translation>Below</translation>
    </message>
    <message>
        <source>说明行在条码的上方或下方</source>
        <translation>Whether the caption line stands above or below the symbol</translation>
    </message>
    <message>
        <source>说明行字体的大小</source>
        <translation>The size of the caption line's font</translation>
    </message>
    <message>
        <source>说明行用粗体</source>
        <translation>The caption line in bold</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>说明行在标签中的对齐方式</source>
        <translation>How the caption line is aligned across its label</translation>
    </message>
</context>
<context>
    <name>TWin_About</name>
    <message>
        <source>Tarrowby 条码批量打印</source>
        <translation>Tarrowby batch barcode printing</translation>
    </message>
    <message>
        <source>作        者：Tarrowby 开发者</source>
        <translation>Author: the Tarrowby developers</translation>
    </message>
    <message>
        <source>出品单位：Tarrowby 项目组</source>
        <translation>Made by: the Tarrowby project</translation>
    </message>
    <message>
        <source>联系电话：暂无，请来信联系</source>
        <translation>Telephone: none yet, please write to us</translation>
    </message>
    <message>
        <source>即时通讯：暂无</source>
        <translation>Instant messaging: none yet</translation>
    </message>
    <message>
        <source>感谢您使用本软件，您有什么要求，请告诉我们！</source>
        <translation>Thank you for using this program. Whatever you need, please tell us!</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>电子邮件：</source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>网站地址：</source>
        <translation>Web site: </translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>版        本：V%1</source>
        <translation>Version: V%1</translation>
    </message>
</context>
<context>
    <name>TWin_Kelvane</name>
    <message>
        <source>导入文本(&amp;I)</source>
        <translation>&amp;Import text</translation>
    </message>
    <message>
        <source>导入文本</source>
        <translation>Import text</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>导出文本(&amp;O)</source>
        <translation>Exp&amp;ort text</translation>
    </message>
    <message>
        <source>导出文本</source>
        <translation>Export text</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>清除内容(&amp;C)</source>
        <translation>&amp;Clear contents</translation>
    </message>
    <message>
        <source>清除内容</source>
        <translation>Clear contents</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>刷新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>校验(&amp;Y)</source>
        <translation>Verif&amp;y</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>读出每一个条码，确认打印后都能识读</source>
        <translation>Read every barcode back to make sure it reads when printed</translation>
    </message>
    <message>
        <source>打印(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印设置(&amp;S)</source>
        <translation>Print &amp;setup</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print setup</translation>
    </message>
    <message>
        <source>打印机校准(&amp;J)</source>
        <translation>&amp;Calibrate printer…</translation>
    </message>
    <message>
        <source>打印机校准</source>
        <translation>Calibrate the printer</translation>
    </message>
    <message>
        <source>上一页(&amp;U)</source>
        <translation>&amp;Previous page</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下一页(&amp;D)</source>
        <translation>&amp;Next page</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>网格(&amp;G)</source>
        <translation>&amp;Grid</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>排版工具条</source>
        <translation>Layout toolbar</translation>
    </message>
    <message>
        <source>排版</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>保存排版设置(&amp;V)</source>
        <translation>Sa&amp;ve layout</translation>
    </message>
    <message>
        <source>保存排版设置</source>
        <translation>Save layout</translation>
    </message>
    <message>
        <source>载入排版设置(&amp;L)</source>
        <translation>&amp;Load layout</translation>
    </message>
    <message>
        <source>载入排版设置</source>
        <translation>Load layout</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>关于(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>List</translation>
    </message>
    <message>
        <source>显示/隐藏条形码存储区</source>
        <translation>Show/hide the barcode list</translation>
    </message>
    <message>
        <source>如何使用</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>教您如何才能更好的使用本软件</source>
        <translation>Learn how to make the best use of this program</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>待打印的条形码</source>
        <translation>Barcodes to print</translation>
    </message>
    <message>
        <source>修改排版设置和更改条码内容后请刷新</source>
        <translation>Refresh after changing the layout or the barcodes</translation>
    </message>
    <message>
        <source>请先阅读帮助！^_^</source>
        <translation>Please read the help first! ^_^</translation>
    </message>
    <message>
        <source>文本文件(*.TXT);;所有文件(*.*)</source>
        <translation>Text files (*.TXT);;All files (*.*)</translation>
    </message>
    <message>
        <source>排版设置文件(*.TXM)</source>
        <translation>Layout files (*.TXM)</translation>
    </message>
    <message>
        <source>排版设置文件:</source>
        <translation>Layout file:</translation>
    </message>
    <message>
        <source> - 条形码来自文件[%1]</source>
        <translation> - barcodes from file [%1]</translation>
    </message>
    <message>
        <source>共 %1 页</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>当前第 %1 页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>%1 个条码排版检查未通过，请校验</source>
        <translation>%1 barcodes failed the layout check; please verify</translation>
    </message>
    <message>
        <source>%1 / %2 个条码通过校验</source>
        <translation>%1 / %2 barcodes verified</translation>
    </message>
    <message>
        <source>另存为标签纸(&amp;H)...</source>
        <translation>Save as s&amp;heet...</translation>
    </message>
    <message>
        <source>把当前的打印区块保存为自己的标签纸</source>
        <translation>Save the current print blocks as a label sheet of your own</translation>
    </message>
    <message>
        <source>请输入标签纸的品牌和型号</source>
        <translation>Please enter the label sheet&apos;s brand and part number</translation>
    </message>
    <message>
        <source>找不到保存标签纸模板的文件夹：请设置 HOME 或 XDG_CONFIG_HOME</source>
        <translation>No folder to save label sheet templates in: please set HOME or XDG_CONFIG_HOME</translation>
    </message>
    <message>
        <source>表格列表</source>
        <translation>Table list</translation>
    </message>
    <message>
        <source>预览已过时，请刷新</source>
        <translation>Preview out of date: refresh</translation>
    </message>
    <message>
        <source>%1（已过时）</source>
        <translation>%1 (out of date)</translation>
    </message>
    <message>
        <source>表格与说明行(&amp;T)</source>
        <translation>&amp;Table and captions</translation>
    </message>
    <message>
        <source>显示/隐藏表格列表与说明行</source>
        <translation>Show/hide the table list and the caption lines</translation>
    </message>
</context>
<context>
    <name>TWin_ProgressBar</name>
    <message>
        <source>正在进行中，请稍候……</source>
        <translation>Working, please wait...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>第 %1 / %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>条码无法绘制</source>
        <translation>the barcode cannot be drawn</translation>
    </message>
    <message>
        <source>条码或其空白区与其他条码重叠</source>
        <translation>the barcode or its quiet zone overlaps another barcode</translation>
    </message>
    <message>
        <source>其他区块的文字压在条码或其空白区上</source>
        <translation>text of another block lies on the barcode or its quiet zone</translation>
    </message>
    <message>
        <source>空白区窄于该码制的最小宽度</source>
        <translation>the quiet zone is narrower than the symbology&apos;s minimum</translation>
    </message>
    <message>
        <source>模块宽度小于 0.19 毫米</source>
        <translation>the module is narrower than 0.19 mm</translation>
    </message>
    <message>
        <source>网格线穿过条码</source>
        <translation>a grid line crosses the barcode</translation>
    </message>
    <message>
        <source>文字压在条码上</source>
        <translation>text lies on the barcode</translation>
    </message>
    <message>
        <source>无法识读</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>扫描线上的条宽与编码不符</source>
        <translation>the bar widths on a scan line do not match the encoding</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>空白区超出了纸张边缘</source>
        <translation>a quiet zone runs past the edge of the paper</translation>
    </message>
    <message>
        <source>条码在可打印区域之外</source>
        <translation>the barcode lies outside the printable area</translation>
    </message>
    <message>
        <source>条高低于该码制标准的最小条高</source>
        <translation>the bars are shorter than the symbology&apos;s standard asks</translation>
    </message>
    <message>
        <source>读出的是另一段内容</source>
        <translation>reads as another text</translation>
    </message>
    <message>
        <source>条码越过了打印机的页边</source>
        <translation>crosses the printer&apos;s margin</translation>
    </message>
    <message>
        <source>条码（连同空白区）超出了所在的标签</source>
        <translation>runs past its label (with its quiet zones)</translation>
    </message>
    <message>
        <source>文字超出了可打印区域</source>
        <translation>its text runs past the printable area</translation>
    </message>
    <message>
        <source>文字与其他区块的文字重叠</source>
        <translation>its text overlaps another block&apos;s text</translation>
    </message>
    <message>
        <source>条码没有条（条高或宽度不是正数）</source>
        <translation>the barcode has no bars (its height or width is not positive)</translation>
    </message>
    <message>
        <source>放条码的地方没有印迹</source>
        <translation>no ink where the barcode was placed</translation>
    </message>
</context>
<context>
    <name>WidgetsLoader</name>
    <message>
        <source>程序的窗口和打印部分无法载入：%1</source>
        <translation>The window and printing part of the program cannot be loaded: %1</translation>
    </message>
    <message>
        <source>找不到程序的窗口和打印部分：%1</source>
        <translation>The window and printing part of the program is missing: %1</translation>
    </message>
</context>
</TS>
