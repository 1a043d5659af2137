// 官職編號
#ifndef __OFFICER_H__
#define __OFFICER_H__

#define off_太守	1
#define off_刺史	2
#define off_校尉	3
#define off_都尉	4
#define off_司馬		5
#define off_參軍	6	// 官職
#define off_將軍	7
#define off_中郎將	8
#define off_偏將軍	9
#define off_裨將	10
#define off_軍師	11
#define off_主簿	12
#define off_縣令	13
#define off_都督	14
#define off_從事	15
#define off_別駕	16
#define off_侍中	17
#define off_尚書	18
#define off_牙門將	19
#define off_護軍	20
#define off_候補 21
#define off_代理	20 ; 與上一職同號

#endif // __OFFICER_H__
